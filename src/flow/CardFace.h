#pragma once

#include "engine/PictureSprite.h"

namespace tenfold {

// The marks of one card of a face set: the small suit at the top, the big suit or court picture at the bottom, and
// the corner number.
struct CardFace {
    PictureSprite TopLogo;
    PictureSprite BottomLogo;
    PictureSprite Number;
    // The bottom mark is a court picture, so it sits at the picture's border instead of the bottom padding.
    bool HasCharacterSprite = false;

    bool IsComplete() const { return TopLogo.IsValid() && BottomLogo.IsValid() && Number.IsValid(); }
};

}  // namespace tenfold
