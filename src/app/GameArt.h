#pragma once

#include <optional>

#include "board/buttons/BarArt.h"

namespace tenfold {

class RenderBackend;

// The pictures the game needs as it is composed, made ahead of it while the splash shows: the bars' pictures are
// painted in a frame of the splash's wait, so they do not lengthen the frame that composes the game, which the
// loading screen's wait would count short. The cards are made from the theme's slots once those have loaded.
class GameArt {
public:
    GameArt() = default;
    GameArt(const GameArt&) = delete;
    GameArt& operator=(const GameArt&) = delete;

    // Painted on the first call; without a renderer every picture is empty.
    const BarArt& Bars(RenderBackend* backend);

private:
    std::optional<BarArt> _bars;
};

}  // namespace tenfold
