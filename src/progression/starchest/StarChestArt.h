#pragma once

#include "engine/Color.h"
#include "engine/Sprite.h"
#include "services/PopupFrame.h"

namespace tenfold {

// The pictures of the star chest's views: the chest shut and open, the star, the glow, and the shared popup frame
// and buttons. A missing picture (unit tests, an asset store without the art) leaves its view a plain block of its
// colour; the chest pictures load after the views are made, so each view takes them again whenever it shows.
struct StarChestArt {
    PopupFrameArt frame;
    Sprite chestClosed;
    Sprite chestOpen;
    Sprite star;
    Sprite glow;
    Sprite acceptButton;
    Sprite declineButton;

    static constexpr Color kChestColor = Color::FromRgb(0xC78529);
    static constexpr Color kStarColor = Color::FromRgb(0xFFCC26);
    static constexpr Color kBarTrackColor = Color::FromRgb(0x29335C);
    static constexpr Color kBarFillColor = Color::FromRgb(0xFFC22E);
    static constexpr Color kAcceptColor = Color::FromRgb(0x3FA535);
    static constexpr Color kDeclineColor = Color::FromRgb(0x8C8C99);
    static constexpr Color kTextColor = Color::FromRgb(0x4A4458);
};

}  // namespace tenfold
