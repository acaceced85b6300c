#include "engine/ScreenBackdrop.h"

#include "engine/RenderBackend.h"

namespace tenfold {

void ScreenBackdrop::Draw(RenderBackend& backend, const DrawState& state) const {
    const Vector2 screen = backend.OutputSize();
    const Color tint = _color.WithAlpha(_color.a * state.alpha);
    if (!_sprite.IsValid()) {
        backend.FillRect({0, 0, screen.x, screen.y}, tint);
        return;
    }
    // Cover the screen and crop what sticks out, keeping the picture's shape.
    Rect source = _sprite.region;
    const float screenShape = screen.x / screen.y;
    const float pictureShape = source.width / source.height;
    if (pictureShape > screenShape) {
        const float width = source.height * screenShape;
        source.x += (source.width - width) * 0.5f;
        source.width = width;
    } else {
        const float height = source.width / screenShape;
        source.y += (source.height - height) * 0.5f;
        source.height = height;
    }
    backend.DrawStill(*_sprite.texture, source, {0, 0, screen.x, screen.y}, tint);
}

}  // namespace tenfold
