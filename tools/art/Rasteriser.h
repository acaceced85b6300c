#pragma once

#include "art/Mask.h"
#include "art/Path.h"

namespace tenfold::art {

// Turns outlines into anti-aliased coverage: sixteen sub-rows per pixel row, exact coverage along each sub-row.
class Rasteriser {
public:
    static Mask Fill(const Path& path, int width, int height);
};

}  // namespace tenfold::art
