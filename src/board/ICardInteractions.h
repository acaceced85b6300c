#pragma once

namespace tenfold {

// Whether the player may touch cards now: another screen in front, an input-blocking process or a finished journey
// game all say no. The game's input handler answers it.
class ICardInteractions {
public:
    virtual ~ICardInteractions() = default;
    virtual bool CardInteractionsBlocked() const = 0;
};

}  // namespace tenfold
