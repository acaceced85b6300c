#pragma once

#include "art/Canvas.h"

namespace tenfold::art {

// The default table: deep green felt lit from above the middle, with a fine woven grain and a soft vignette. Tall
// enough for a 9:20 phone; shorter screens show its middle.
class BackgroundArt {
public:
    static constexpr int kWidth = 1080;
    static constexpr int kHeight = 2400;
    static Canvas Draw();
};

}  // namespace tenfold::art
