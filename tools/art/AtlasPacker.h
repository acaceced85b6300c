#pragma once

#include <string>
#include <vector>

#include "art/Canvas.h"
#include "engine/SpriteAtlasFile.h"

namespace tenfold::art {

// Sprites laid out on shelves in one image, with a transparent gutter so that filtering never bleeds a neighbour in.
class AtlasPacker {
public:
    struct Entry {
        std::string name;
        Canvas picture;
        float pivotX = 0.5f;
        float pivotY = 0.5f;
    };
    struct Result {
        Canvas image;
        SpriteAtlasFile index;
    };

    static Result Pack(const std::vector<Entry>& entries, int width);
};

}  // namespace tenfold::art
