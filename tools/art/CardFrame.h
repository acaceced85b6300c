#pragma once

#include "art/Canvas.h"
#include "art/Path.h"

namespace tenfold::art {

// The rounded body of a card and its soft shadow, shared by the faces, the back and the placeholders so that they
// all line up on the board.
class CardFrame {
public:
    // The body's outline, grown outwards by `grow` pixels (negative shrinks it).
    static Path Body(float grow = 0.0f);
    static Mask BodyMask(float grow = 0.0f);
    // A card-sized transparent canvas with the shadow the body casts on the table.
    static Canvas WithShadow();
    // The thin line just inside the body's edge.
    static Mask EdgeLine(float inset, float width);
};

}  // namespace tenfold::art
