#pragma once

#include "engine/Color.h"
#include "engine/Node.h"
#include "engine/Sprite.h"

namespace tenfold {

// A sprite of the world, centred on its node, drawn by sorting layer and order.
class SpriteRenderer : public Node {
public:
    using Node::Node;

    const Sprite& GetSprite() const { return _sprite; }
    // Sizes the sprite from its pixels at the given pixels per world unit, unless a size was set.
    void SetSprite(Sprite sprite, float pixelsPerUnit = 100.0f);
    // Size in world units.
    Vector2 Size() const { return _size; }
    void SetSize(Vector2 size) { _size = size; }
    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }
    // A collider the size of the sprite.
    void FitCollider() { SetCollider(Collider{_size, {}}); }

    void Draw(RenderBackend& backend, const DrawState& state) const override;

private:
    Sprite _sprite;
    Vector2 _size{1.0f, 1.0f};
    Color _color;
};

}  // namespace tenfold
