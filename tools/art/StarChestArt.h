#pragma once

#include "art/Canvas.h"

namespace tenfold::art {

// The star chest: a wooden chest with gold bands and a star on its lock, shut and thrown open with light pouring
// out, and the star its count is made of. The chest is drawn at the size the opening popup shows it on a 1080-wide
// screen.
class StarChestArt {
public:
    static constexpr int kChestWidth = 460;
    static constexpr int kChestHeight = 368;
    static constexpr int kStarSize = 128;

    static Canvas Closed();
    static Canvas Open();
    static Canvas Star();
};

}  // namespace tenfold::art
