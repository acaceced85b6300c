#pragma once

#include "art/Canvas.h"
#include "art/Suits.h"

namespace tenfold::art {

// The framed portraits of the Jack, Queen and King: a bust in the suit's colours, told apart by headwear and hair.
class CourtArt {
public:
    // `value` is 11, 12 or 13.
    static Canvas Portrait(Suit suit, int value);
};

}  // namespace tenfold::art
