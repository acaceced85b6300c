#pragma once

#include <memory>

#include "engine/PictureSprite.h"
#include "engine/Texture.h"
#include "flow/CardFacesData.h"

namespace tenfold {

// The pictures of the theme in use that the board draws, once they have loaded. A slot keeps its last good
// content until a new load of it succeeds.
class IThemeAssets {
public:
    virtual ~IThemeAssets() = default;
    // Nothing until the background has loaded, or when it could not be loaded.
    virtual std::shared_ptr<Texture> Background() const = 0;
    // No picture until the back has loaded.
    virtual const PictureSprite& CardBack() const = 0;
    // The selected face set, and the built-in one whose faces stand in for those the selected set lacks.
    virtual const CardFacesData& CardFaces() const = 0;
    virtual const CardFacesData& CardFaces_Default() const = 0;
};

}  // namespace tenfold
