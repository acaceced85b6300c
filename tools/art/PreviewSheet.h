#pragma once

#include "art/Canvas.h"
#include "art/Suits.h"
#include "engine/SpriteAtlasFile.h"

namespace tenfold::art {

// Pictures for judging the art by eye: every face composed from the atlas the way the board composes it (each mark
// placed by its pivot at its card corner), and a mock tableau at a phone's size.
class PreviewSheet {
public:
    struct Art {
        const Canvas& atlas;
        const SpriteAtlasFile& index;
        const Canvas& back;
        const Canvas& background;
        const Canvas& pilePlaceholder;
        const Canvas& foundationPlaceholder;
    };

    // One card face at the art's own size (300 by 450).
    static Canvas ComposeFace(const Art& art, Suit suit, int value);
    // All 52 faces, a suit a row, each `cardWidth` pixels wide, on the felt.
    static Canvas FaceSheet(const Art& art, int cardWidth);
    // A game in progress on a screen `width` pixels wide and `height` tall (16 world units across).
    static Canvas Board(const Art& art, int width, int height);
};

}  // namespace tenfold::art
