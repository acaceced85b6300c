#pragma once

#include <string>

#include "engine/Button.h"
#include "engine/FontLibrary.h"
#include "engine/Text.h"
#include "engine/UINode.h"
#include "services/LocalizedTexts.h"

namespace tenfold {

// The look of our own adverts, drawn in code: a dark table, a fan of four cards, the game's name and a line about
// it, and above all the word that says it is an advertisement. The full-screen adverts and the banner share it.
struct HouseAdArt {
    static constexpr float LabelFontSize = 44.0f;
    static constexpr float CloseButtonSize = 120.0f;

    struct FullScreen {
        UINode* root = nullptr;
        Text* label = nullptr;
        Text* message = nullptr;
        // Below the message: the countdown of a rewarded advert.
        Text* status = nullptr;
        Button* closeButton = nullptr;
    };

    // Fills `root`, which covers the screen, and leaves the cross hidden; the fixed texts are bound to `texts`.
    static FullScreen BuildFullScreen(UINode& root, FontLibrary& fonts, LocalizedTexts& texts,
                                      const std::string& messageKey);
    // Fills the banner strip `root` with the label, a small fan and one line.
    static Text& BuildBanner(UINode& root, FontLibrary& fonts, LocalizedTexts& texts, const std::string& messageKey);

    static const Color TableColor;
    static const Color LabelColor;
};

}  // namespace tenfold
