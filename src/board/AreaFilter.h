#pragma once

#include "engine/PictureSprite.h"
#include "engine/PixelImage.h"

namespace tenfold {

// Shrinks a picture by averaging every source pixel it covers, weighted by the covered share, in premultiplied
// alpha, so fine lines stay smooth and transparent edges keep their colour. Made once per size, never per frame.
PixelImage AreaFilter(const PixelImage& source, int width, int height);

// A piece of a larger picture, shrunk on that picture's pixel grid, and where it goes in the shrunk picture.
struct PlacedPicture {
    PixelImage image;
    int x = 0;
    int y = 0;
};

// Shrinks a sprite that lies at (`artX`, `artY`) in a picture of `artWidth` by `artHeight` pixels as that whole
// picture shrunk to `width` by `height` would show it, so pieces laid over each other after shrinking line up as
// they would have before. Whatever falls outside the picture is cut off.
PlacedPicture AreaFilterPlaced(const PictureSprite& sprite, int artX, int artY, int artWidth, int artHeight, int width,
                               int height);

}  // namespace tenfold
