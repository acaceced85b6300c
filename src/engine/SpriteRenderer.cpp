/*
 * Draws one sprite, or a plain tinted quad when it has none, centred on the node's origin.
 */
#include "engine/SpriteRenderer.h"

#include "engine/RenderBackend.h"

namespace tenfold {

// A region of 300 by 450 pixels at 100 per unit gives 3 by 4.5 units; an invalid sprite or a scale
// of zero or less leaves the size as it was.
void SpriteRenderer::SetSprite(Sprite sprite, float pixelsPerUnit) {
    _sprite = std::move(sprite);
    if (_sprite.IsValid() && pixelsPerUnit > 0) {
        _size = _sprite.region.Size() / pixelsPerUnit;
    }
}

void SpriteRenderer::Draw(RenderBackend& backend, const DrawState& state) const {
    const Color tint = _color.WithAlpha(_color.a * state.alpha);
    if (tint.a <= 0.0f) {
        return;
    }
    const Texture& texture = _sprite.IsValid() ? *_sprite.texture : backend.WhiteTexture();
    const Rect source = _sprite.IsValid() ? _sprite.region
                                          : Rect{0, 0, float(texture.Width()), float(texture.Height())};
    const Vector2 half = _size * 0.5f;
    backend.DrawQuad(texture, source, state.toScreen.Apply({-half.x, half.y}), state.toScreen.Apply({half.x, half.y}),
                     state.toScreen.Apply({-half.x, -half.y}), tint);
}

}  // namespace tenfold
