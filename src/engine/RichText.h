#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Color.h"

namespace tenfold {

// One piece of marked-up text: plain text in one style, or an inline sprite.
struct RichTextSpan {
    std::string text;
    bool isSprite = false;
    std::optional<Color> color;
    bool bold = false;

    bool operator==(const RichTextSpan&) const = default;
};

// Reads the markup of the game's texts: <color=#RRGGBB> (or #RRGGBBAA) ... </color>, <b> ... </b> and
// <sprite name="icon">. Colours nest. Anything that is not one of these tags stays as text.
std::vector<RichTextSpan> ParseRichText(std::string_view markup);

// "#RRGGBB" or "#RRGGBBAA"; nullopt for anything else.
std::optional<Color> ParseHexColor(std::string_view text);

}  // namespace tenfold
