#pragma once

#include <memory>

#include "engine/Rect.h"
#include "engine/Texture.h"

namespace tenfold {

// Pixel widths of a sprite's edges that keep their size when it is stretched (nine-slice drawing).
struct SpriteBorder {
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;

    bool IsZero() const { return left == 0.0f && bottom == 0.0f && right == 0.0f && top == 0.0f; }
};

// A region of a texture (an atlas entry or the whole picture); the region is in texture pixels, y down.
struct Sprite {
    std::shared_ptr<Texture> texture;
    Rect region;
    SpriteBorder border;

    static Sprite Whole(std::shared_ptr<Texture> texture, SpriteBorder border = {}) {
        Rect region{0, 0, static_cast<float>(texture ? texture->Width() : 0),
                    static_cast<float>(texture ? texture->Height() : 0)};
        return Sprite{std::move(texture), region, border};
    }
    bool IsValid() const { return texture != nullptr && region.width > 0 && region.height > 0; }
};

}  // namespace tenfold
