/*
 * Fills the window with a picture or, when the sprite is not valid, with a flat colour. Draw and
 * KeepAhead pass the same crop and target rectangle, so a copy made early has the size and part
 * that Draw asks for.
 */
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
    backend.DrawStill(*_sprite.texture, CoverSource(_sprite.region, screen), {0, 0, screen.x, screen.y}, tint);
}

void ScreenBackdrop::KeepAhead(RenderBackend& backend, const Sprite& sprite) {
    if (!sprite.IsValid()) {
        return;
    }
    const Vector2 screen = backend.OutputSize();
    backend.KeepStill(*sprite.texture, CoverSource(sprite.region, screen), {0, 0, screen.x, screen.y});
}

// Crops around the centre along one axis only. A 1000x500 region on an 800x800 screen has shape 2
// against 1, so the width becomes 500 and x moves right by 250.
Rect ScreenBackdrop::CoverSource(Rect region, Vector2 screen) {
    const float screenShape = screen.x / screen.y;
    const float pictureShape = region.width / region.height;
    if (pictureShape > screenShape) {
        const float width = region.height * screenShape;
        region.x += (region.width - width) * 0.5f;
        region.width = width;
    } else {
        const float height = region.width / screenShape;
        region.y += (region.height - height) * 0.5f;
        region.height = height;
    }
    return region;
}

}  // namespace tenfold
