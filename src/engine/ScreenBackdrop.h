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

    // Makes the screen-sized copy of a picture that a backdrop is about to show, on a frame with time to spare, so
    // the frame it first shows in need not scale it.
    static void KeepAhead(RenderBackend& backend, const Sprite& sprite);

private:
    // The part of the picture that covers a screen of this size, its shape kept and what sticks out cropped.
    static Rect CoverSource(Rect region, Vector2 screen);

    Sprite _sprite;
    Color _color;
};

}  // namespace tenfold
