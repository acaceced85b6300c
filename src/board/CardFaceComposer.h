#pragma once

#include <array>

#include "engine/PixelImage.h"
#include "flow/CardFacesData.h"
#include "flow/CardFacesPaddings.h"

namespace tenfold {

// Lays the 52 faces together at a card size from the face slots: the selected set's blank, and over it the bottom
// mark (big suit or court picture), the small suit and the corner number, each placed by its pivot at its card
// point (bottom centre, top-right, top-left) moved in by the set's paddings. A face the selected set lacks or has
// only in part is the built-in set's, placed by the built-in set's paddings. Each distinct piece is shrunk once, on
// the whole card's pixel grid, so the faces look as the full-size art shrunk at once would.
class CardFaceComposer {
public:
    // The art's size, which paddings (in pixels of the 150 by 225 card) are scaled to.
    static constexpr int ArtWidth = 300;
    static constexpr int ArtHeight = 450;

    // In suit order, Ace to King within a suit.
    static std::array<PixelImage, 52> Compose(const CardFacesData& selected, const CardFacesData& builtIn,
                                              const CardFacesPaddings& paddings, int width, int height);
    // A blank rounded card at the art's size, for faces when no face set has a blank.
    static const PixelImage& PlainFace();
    static int Index(CardValue value, CardSuit suit) {
        return static_cast<int>(suit) * 13 + static_cast<int>(value) - 1;
    }
};

}  // namespace tenfold
