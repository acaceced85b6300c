#pragma once

#include <future>
#include <optional>

#include "board/buttons/BarArt.h"

namespace tenfold {

class RenderBackend;

// The pictures the game needs as it is composed, made ahead of it: the bars' pictures are painted on a thread of
// their own from the moment this exists (before the window opens), so no frame of the splash or of the game waits
// for the painting; the splash stays up until it is done. The cards are made from the theme's slots once those
// have loaded.
class GameArt {
public:
    GameArt();
    GameArt(const GameArt&) = delete;
    GameArt& operator=(const GameArt&) = delete;
    ~GameArt();

    bool IsPainted() const;
    // Blocks until the painting is done; headless runs call it every frame, so the game is composed on the same
    // frame however busy the machine is.
    void WaitUntilPainted() const;
    // Makes the textures on the first call (waiting for the painting if it is still running); without a renderer
    // every picture is empty.
    const BarArt& Bars(RenderBackend* backend);

private:
    std::future<BarArt::Pictures> _painting;
    std::optional<BarArt> _bars;
};

}  // namespace tenfold
