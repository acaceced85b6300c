#pragma once

namespace tenfold {

// The sounds the table makes, played by whoever owns the game's audio.
class IBoardSounds {
public:
    virtual ~IBoardSounds() = default;
    // A deal begins, or a completed run lands in its foundation.
    virtual void PlayDealCard() = 0;
    // One card leaves the stock in a stock deal.
    virtual void PlayMove() = 0;
};

}  // namespace tenfold
