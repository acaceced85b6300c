#pragma once

#include "engine/PixelImage.h"
#include "engine/Vector2.h"

namespace tenfold {

// The pointing hand that shows new players how to press and drag: a cartoon hand with the index finger up, a dark
// outline so it reads on the felt and on the cards, and a cuff at the wrist.
class PointingHandArt {
public:
    static constexpr int kSize = 200;

    static PixelImage Paint();
    // Where the fingertip is, as a pivot of the picture (0..1, from its lower-left corner), so the hand's position
    // is the point it touches.
    static Vector2 FingertipPivot();
};

}  // namespace tenfold
