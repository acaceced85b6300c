#pragma once

#include "art/Canvas.h"

namespace tenfold::art {

// The three chests of the daily goals, closed and opened: a wooden chest bound in bronze, silver or gold, drawn
// at twice the size the goals popup shows it so it stays crisp on dense screens.
class ChestArt {
public:
    static constexpr int kSize = 400;

    enum class Metal { Bronze, Silver, Golden };

    static Canvas Draw(Metal metal, bool open);
    static Canvas BronzeClosed() { return Draw(Metal::Bronze, false); }
    static Canvas BronzeOpen() { return Draw(Metal::Bronze, true); }
    static Canvas SilverClosed() { return Draw(Metal::Silver, false); }
    static Canvas SilverOpen() { return Draw(Metal::Silver, true); }
    static Canvas GoldenClosed() { return Draw(Metal::Golden, false); }
    static Canvas GoldenOpen() { return Draw(Metal::Golden, true); }
};

}  // namespace tenfold::art
