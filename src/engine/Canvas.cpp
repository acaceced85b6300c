/*
 * Works out the pixel area, scale and canvas height for a screen, then lays out the whole tree
 * from the root, whose own layout ignores the parent rectangle.
 */
#include "engine/Canvas.h"

#include <algorithm>

namespace tenfold {

const Canvas* Canvas::Under(const Node& node) {
    const Node* root = &node;
    while (root->Parent()) {
        root = root->Parent();
    }
    return dynamic_cast<const Canvas*>(root);
}

Canvas::Canvas(Vector2 referenceResolution) : UINode("Canvas"), _referenceResolution(referenceResolution) {
    SetAnchors({0, 0}, {0, 0});
    SetPivot({0, 0});
    SetScreen(_screen);
}

void Canvas::SetScreen(Vector2 pixelSize, Rect safeAreaPixels) {
    _screen = pixelSize;
    _safeArea = safeAreaPixels;
    // With the 1080 by 1920 reference, a 1920 by 1080 window gives a widest of 607.5, so the area
    // starts at x 656.25, the scale is 0.5625 and the canvas is 1920 units high.
    const float widest = pixelSize.y * _referenceResolution.x / _referenceResolution.y;
    const float width = widest > 0 ? std::min(pixelSize.x, widest) : pixelSize.x;
    _area = {(pixelSize.x - width) * 0.5f, 0, width, pixelSize.y};
    // The fallback of 1 keeps a zero-width screen from causing a division by zero below and in
    // SafeArea.
    _scale = width > 0 ? width / _referenceResolution.x : 1.0f;
    SetSizeDelta({_referenceResolution.x, pixelSize.y / _scale});
    LayoutAll();
}

Rect Canvas::SafeArea() const {
    // The safe area is given y down; canvas units are y up.
    return {(_safeArea.x - _area.x) / _scale, (_screen.y - _safeArea.y - _safeArea.height) / _scale, _safeArea.width / _scale,
            _safeArea.height / _scale};
}

void Canvas::LayoutAll() { Layout({0, 0, 0, 0}); }

void Canvas::Layout(const Rect&) {
    SetLaidOutSize(SizeDelta());
    SetLocalPosition({0, 0});
    LayoutChildren();
}

}  // namespace tenfold
