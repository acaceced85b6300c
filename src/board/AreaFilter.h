#pragma once

#include "engine/PixelImage.h"

namespace tenfold {

// Shrinks a picture by averaging every source pixel it covers, weighted by the covered share, in premultiplied
// alpha, so fine lines stay smooth and transparent edges keep their colour. Made once per size, never per frame.
PixelImage AreaFilter(const PixelImage& source, int width, int height);

}  // namespace tenfold
