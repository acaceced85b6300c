#pragma once

#include <memory>

#include "engine/Texture.h"

namespace tenfold {

// The pictures of the theme in use that the board draws, once they have loaded.
class IThemeAssets {
public:
    virtual ~IThemeAssets() = default;
    // Nothing until the background has loaded, or when it could not be loaded.
    virtual std::shared_ptr<Texture> Background() const = 0;
};

}  // namespace tenfold
