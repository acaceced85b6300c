/*
 * Lowers a rectangle's top edge by the part of the offset that the safe area does not already
 * cover. Each activation works from the top edge stored at construction, so repeated runs do not
 * add up.
 */
#include "board/UI_NotchOffsetHandler.h"

#include <algorithm>

namespace tenfold {

UI_NotchOffsetHandler::UI_NotchOffsetHandler(UINode& rect, Vector2 offset)
    : _offset(offset), _rt(rect), _startValue(rect.OffsetMax()) {
    _activeListener = _rt.AddActiveListener([this](bool active) {
        if (active) {
            Apply();
        }
    });
    if (_rt.ActiveInHierarchy()) {
        Apply();
    }
}

UI_NotchOffsetHandler::~UI_NotchOffsetHandler() { _rt.RemoveActiveListener(_activeListener); }

const Canvas* UI_NotchOffsetHandler::FindCanvas() {
    if (!_canvas) {
        for (const Node* node = &_rt; node && !_canvas; node = node->Parent()) {
            _canvas = dynamic_cast<const Canvas*>(node);
        }
    }
    return _canvas;
}

void UI_NotchOffsetHandler::Apply() {
    const Canvas* canvas = FindCanvas();
    if (!canvas) {
        return;
    }
    const float layerHeight = canvas->ScreenPixels().y;
    const float safeHeight = canvas->SafeAreaPixels().height;
    // The notch's room is in pixels, the offset in the layer's units.
    const float scale = canvas->ScaleFactor() > 0 ? canvas->ScaleFactor() : 1.0f;
    // With an offset of 100, a 2400-pixel layer, 2280 safe pixels and a scale of 2, the margin is
    // 100 - 60 / 2 = 70. With 1900 safe pixels it is -25, which the clamp turns into 0.
    const float margin = _offset.y - (layerHeight - safeHeight) / 2.0f / scale;
    _rt.SetOffsetMax({_rt.OffsetMax().x, _startValue.y - std::max(0.0f, margin)});
}

}  // namespace tenfold
