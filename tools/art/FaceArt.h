#pragma once

#include <string>

#include "art/Canvas.h"
#include "art/Suits.h"
#include "art/TextRenderer.h"

namespace tenfold::art {

// The plain parts of a card face: the blank card, the corner numbers and the suit marks.
class FaceArt {
public:
    explicit FaceArt(TextRenderer& text) : _text(text) {}

    Canvas Blank() const;
    Canvas Number(int value, bool red);
    Canvas SmallSuit(Suit suit) const;
    Canvas BigSuit(Suit suit) const;

    // "A", "2" ... "10", "J", "Q", "K".
    static std::string RankLabel(int value);
    // The suit's shape `height` pixels tall, centred on `centre`, in an area of the given size.
    static Mask SuitMask(Suit suit, Point centre, float height, int width, int areaHeight);
    // The suit's ink, shaded over the height of a mark that spans `top` to `bottom`.
    static Canvas::Paint SuitInk(bool red, float top, float bottom);

private:
    TextRenderer& _text;
};

}  // namespace tenfold::art
