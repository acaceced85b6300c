#pragma once

#include "rules/GameModes.h"

namespace tenfold {

// The finished game as the game-over screen sees it: the deal it was, how many moves it took, whether its rewards
// were taken, and the next deal.
class IGameOverGame {
public:
    virtual ~IGameOverGame() = default;
    virtual int Seed() const = 0;
    virtual GameModes Mode() const = 0;
    virtual int Moves() const = 0;
    virtual bool IsGameRewardsClaimed() const = 0;
    virtual void SetGameRewardsClaimed(bool claimed) = 0;
    // A new regular deal, as the new game button asks for it.
    virtual void StartNewGame() = 0;
};

}  // namespace tenfold
