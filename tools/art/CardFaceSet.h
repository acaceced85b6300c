#pragma once

#include <vector>

#include "art/AtlasPacker.h"
#include "art/TextRenderer.h"

namespace tenfold::art {

// Every sprite of the default card-face atlas under the names the game looks up: "blank", "{suit}s_small",
// "{suit}s_big", "{suit}s_{jack|queen|king}", "{n}_r" and "{n}_b".
class CardFaceSet {
public:
    static std::vector<AtlasPacker::Entry> Draw(TextRenderer& text);
    static std::string CourtName(int value);
};

}  // namespace tenfold::art
