#pragma once

#include <array>

#include "engine/Color.h"
#include "engine/Sprite.h"
#include "services/PopupFrame.h"

namespace tenfold {

// The pictures of the daily goals: the popups' frame, the chests, closed and opened, bronze, silver and golden, and
// the coin they pay.
// The chests arrive from the asset store after the game has started; until then (and in unit tests) a chest is a
// plain block of its metal's colour.
struct DailyGoalsArt {
    static constexpr int kChestKinds = 3;

    PopupFrameArt frame;
    std::array<Sprite, kChestKinds> closedChests;
    std::array<Sprite, kChestKinds> openChests;
    // Beside what a chest pays; a plain gold block until it arrives.
    Sprite coin;

    // A chest past the golden one looks golden.
    const Sprite& Chest(int chestId, bool open) const {
        const int kind = chestId < 0 ? 0 : (chestId >= kChestKinds ? kChestKinds - 1 : chestId);
        return open ? openChests[kind] : closedChests[kind];
    }
    static Color MetalColor(int chestId) {
        const int kind = chestId < 0 ? 0 : (chestId >= kChestKinds ? kChestKinds - 1 : chestId);
        constexpr unsigned kMetals[kChestKinds] = {0xC57A3A, 0xB8C2CC, 0xF2C230};
        return Color::FromRgb(kMetals[kind]);
    }
};

}  // namespace tenfold
