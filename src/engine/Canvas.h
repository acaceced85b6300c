#pragma once

#include "engine/Rect.h"
#include "engine/UINode.h"

namespace tenfold {

// The root of the UI layer, scaled so its reference width fills the screen's width; its height follows the
// screen's shape. A screen wider than the reference shape (a desktop window, a phone on its side) gets the reference
// shape centred, as tall as the screen, so the bars and the board keep a phone's proportions; what lies beside it is
// the world's background. Canvas units have their origin at the bottom-left of that area, y up.
class Canvas : public UINode {
public:
    explicit Canvas(Vector2 referenceResolution = {1080.0f, 1920.0f});

    // The canvas at the root of the tree `node` is in, or nullptr when that tree is not the UI layer's.
    static const Canvas* Under(const Node& node);

    Vector2 ReferenceResolution() const { return _referenceResolution; }
    // Pixels per canvas unit.
    float ScaleFactor() const { return _scale; }
    Vector2 ScreenPixels() const { return _screen; }
    // The part of the screen the UI layer covers, in pixels (y down): the whole screen unless it is wider than the
    // reference shape.
    Rect AreaPixels() const { return _area; }

    // The screen in pixels and the part of it not covered by a notch or rounded corners (pixels, y down).
    void SetScreen(Vector2 pixelSize, Rect safeAreaPixels);
    void SetScreen(Vector2 pixelSize) { SetScreen(pixelSize, {0, 0, pixelSize.x, pixelSize.y}); }
    Rect SafeAreaPixels() const { return _safeArea; }
    // The safe area in canvas units.
    Rect SafeArea() const;

    Affine2D CanvasToScreen() const { return {_scale, 0, 0, -_scale, _area.x, _screen.y}; }
    Vector2 ScreenToCanvasPoint(Vector2 screen) const { return CanvasToScreen().Inverse().Apply(screen); }

    // Lays out the whole UI tree for the current screen.
    void LayoutAll();
    void Layout(const Rect& parentRect) override;

private:
    Vector2 _referenceResolution;
    Vector2 _screen{720, 1280};
    Rect _safeArea{0, 0, 720, 1280};
    Rect _area{0, 0, 720, 1280};
    float _scale = 1.0f;
};

}  // namespace tenfold
