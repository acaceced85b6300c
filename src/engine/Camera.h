#pragma once

#include "engine/Affine2D.h"
#include "engine/Vector2.h"

namespace tenfold {

// The board's orthographic camera: x right, y up, looking along +z. Its orthographic size is half the visible height
// in world units; the visible width follows from the screen's shape.
class Camera {
public:
    Vector2 Position() const { return _position; }
    void SetPosition(Vector2 position) { _position = position; }
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float halfHeight) { _orthographicSize = halfHeight; }

    // The screen in pixels that the camera draws onto.
    void SetViewport(Vector2 pixelSize) { _viewport = pixelSize; }
    Vector2 Viewport() const { return _viewport; }

    float PixelsPerUnit() const;
    float VisibleWidth() const;
    Affine2D WorldToScreen() const;
    Vector2 WorldToScreenPoint(Vector2 world) const { return WorldToScreen().Apply(world); }
    // A window pixel to the viewport's units: 0 to 1 across and up the screen.
    Vector2 ScreenToViewportPoint(Vector2 screen) const;
    // A window pixel (y down, from the top-left) to the world.
    Vector2 ScreenToWorldPoint(Vector2 screen) const;

private:
    Vector2 _position;
    float _orthographicSize = 14.22f;
    Vector2 _viewport{720, 1280};
};

}  // namespace tenfold
