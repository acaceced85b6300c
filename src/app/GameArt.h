#pragma once

#include <filesystem>
#include <optional>

#include "board/CardSkin.h"
#include "board/buttons/BarArt.h"

namespace tenfold {

class RenderBackend;

// The pictures the game needs as it is composed, made ahead of it while the splash shows: the card skin reads and
// composes in the background from construction, and the bars' pictures are painted in a frame of the splash's wait.
// Neither then lengthens the frame that composes the game, which the loading screen's wait would count short.
class GameArt {
public:
    explicit GameArt(const std::filesystem::path& assetsFolder) : _skin(assetsFolder) {}
    GameArt(const GameArt&) = delete;
    GameArt& operator=(const GameArt&) = delete;

    CardSkin& Skin() { return _skin; }
    // Painted on the first call; without a renderer every picture is empty.
    const BarArt& Bars(RenderBackend* backend);

private:
    CardSkin _skin;
    std::optional<BarArt> _bars;
};

}  // namespace tenfold
