/*
 * Derives one scale from the viewport's height and uses it on both axes to convert between world
 * and screen.
 */
#include "engine/Camera.h"

namespace tenfold {

float Camera::PixelsPerUnit() const {
    return _orthographicSize > 0 ? _viewport.y / (2.0f * _orthographicSize) : 1.0f;
}

float Camera::VisibleWidth() const { return _viewport.x / PixelsPerUnit(); }

Affine2D Camera::WorldToScreen() const {
    const float scale = PixelsPerUnit();
    // The camera's position lands on the screen's centre, and the negative scale flips y. At 1280
    // pixels and size 14.22, one unit is about 45 pixels.
    return {scale, 0, 0, -scale, _viewport.x * 0.5f - _position.x * scale, _viewport.y * 0.5f + _position.y * scale};
}

Vector2 Camera::ScreenToViewportPoint(Vector2 screen) const {
    if (_viewport.x <= 0.0f || _viewport.y <= 0.0f) {
        return {};
    }
    return {screen.x / _viewport.x, 1.0f - screen.y / _viewport.y};
}

Vector2 Camera::ScreenToWorldPoint(Vector2 screen) const { return WorldToScreen().Inverse().Apply(screen); }

}  // namespace tenfold
