#pragma once

#include <memory>

#include "engine/PixelImage.h"

namespace tenfold {

// A picture in memory, or one rectangle of it (an atlas entry), with the point it is placed by as fractions of its
// size from its top-left corner. Sprites cut from one atlas share its pixels.
struct PictureSprite {
    std::shared_ptr<const PixelImage> image;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    float pivotX = 0.5f;
    float pivotY = 0.5f;

    static PictureSprite Whole(std::shared_ptr<const PixelImage> image) {
        const int width = image ? image->Width() : 0;
        const int height = image ? image->Height() : 0;
        return PictureSprite{std::move(image), 0, 0, width, height};
    }
    bool IsValid() const { return image != nullptr && width > 0 && height > 0; }
};

}  // namespace tenfold
