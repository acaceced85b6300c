#pragma once

#include "engine/Color.h"
#include "engine/Vector2.h"

namespace tenfold {

// What the splash, the loading screen and a table without its picture share, so start-up flows into the board
// without a change of colour.
struct TableLook {
    static constexpr const char* GameName = "Tenfold";
    static constexpr Color TableColor = Color::FromRgb(0x1F6B45);
    static constexpr Color TitleColor = Color::FromRgb(0xF4EBD0);
    // The game's name, a little above the centre of the screen.
    static constexpr Vector2 TitlePosition{0.0f, 140.0f};
    static constexpr Vector2 TitleBox{1000.0f, 220.0f};
    static constexpr float TitleSize = 150.0f;
};

}  // namespace tenfold
