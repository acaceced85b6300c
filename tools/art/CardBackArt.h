#pragma once

#include "art/Canvas.h"

namespace tenfold::art {

// The default card back: a white-rimmed card with a deep blue panel, a fine gold lattice and a central medallion.
class CardBackArt {
public:
    static Canvas Draw();
};

}  // namespace tenfold::art
