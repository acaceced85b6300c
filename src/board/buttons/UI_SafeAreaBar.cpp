/*
 * Pins a full-width bar to one screen edge and, at each layout, moves it inward by the unsafe
 * strip plus any reserved room.
 */
#include "board/buttons/UI_SafeAreaBar.h"

#include <algorithm>

#include "engine/Canvas.h"

namespace tenfold {

UI_SafeAreaBar::UI_SafeAreaBar(Edge edge, float height, std::string name) : UINode(std::move(name)), _edge(edge) {
    const float y = edge == Edge::Top ? 1.0f : 0.0f;
    SetAnchors({0, y}, {1, y});
    SetPivot({0.5f, y});
    SetSizeDelta({0, height});
}

float UI_SafeAreaBar::FindInset() const {
    for (const Node* node = Parent(); node; node = node->Parent()) {
        if (const auto* canvas = dynamic_cast<const Canvas*>(node)) {
            const Rect safe = canvas->SafeAreaPixels();
            const float scale = canvas->ScaleFactor() > 0 ? canvas->ScaleFactor() : 1.0f;
            // The safe area is measured from the top: with a 2400 pixel screen, y 90 and height
            // 2250, the bottom strip is 2400 - 90 - 2250 = 60 pixels, or 40 canvas units at scale
            // 1.5.
            const float pixels = _edge == Edge::Top ? safe.y : canvas->ScreenPixels().y - safe.y - safe.height;
            return std::max(0.0f, pixels / scale);
        }
    }
    return 0.0f;
}

void UI_SafeAreaBar::Layout(const Rect& parentRect) {
    _inset = FindInset() + _edgeRoom;
    SetAnchoredPosition({0, _edge == Edge::Top ? -_inset : _inset});
    UINode::Layout(parentRect);
}

}  // namespace tenfold
