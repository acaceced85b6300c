#pragma once

#include "engine/Color.h"
#include "engine/Node.h"
#include "engine/Sprite.h"

namespace tenfold {

// A picture that covers the whole screen behind the world, whatever the camera shows: the table under the cards.
// Put it on a low sorting layer.
class ScreenBackdrop : public Node {
public:
    using Node::Node;

    void SetSprite(Sprite sprite) { _sprite = std::move(sprite); }
    void SetColor(const Color& color) { _color = color; }

    void Draw(RenderBackend& backend, const DrawState& state) const override;

private:
    Sprite _sprite;
    Color _color;
};

}  // namespace tenfold
