#pragma once

#include "art/Canvas.h"

namespace tenfold::art {

// The card-sized marks on the felt where cards can go: a foundation slot and an empty pile.
class PlaceholderArt {
public:
    static Canvas Foundation();
    static Canvas Pile();
};

}  // namespace tenfold::art
