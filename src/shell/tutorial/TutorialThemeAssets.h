#pragma once

#include "flow/IThemeAssets.h"

namespace tenfold {

// The theme as the rules' small board draws it: the current back, and the built-in face set whatever face theme the
// player chose, so the rules always show the cards they are written about.
class TutorialThemeAssets : public IThemeAssets {
public:
    explicit TutorialThemeAssets(const IThemeAssets& theme) : _theme(theme) {}

    std::shared_ptr<Texture> Background() const override { return _theme.Background(); }
    const PictureSprite& CardBack() const override { return _theme.CardBack(); }
    const CardFacesData& CardFaces() const override { return _theme.CardFaces_Default(); }
    const CardFacesData& CardFaces_Default() const override { return _theme.CardFaces_Default(); }

private:
    const IThemeAssets& _theme;
};

}  // namespace tenfold
