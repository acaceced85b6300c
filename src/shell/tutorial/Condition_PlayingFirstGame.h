#pragma once

#include "framework/Condition.h"
#include "framework/Variables.h"

namespace tenfold {

// Holds while the game in play is the player's first. The statistics count a game as played from its deal on (no
// game finished yet and one dealt makes 1), so it holds from before the first deal until a game is won or lost.
class Condition_PlayingFirstGame : public Condition {
public:
    explicit Condition_PlayingFirstGame(const IntVariable& totalGamesPlayedVariable)
        : _totalGamesPlayedVariable(totalGamesPlayedVariable) {}

    bool IsValid() const override { return _totalGamesPlayedVariable.Value() <= 1; }

private:
    const IntVariable& _totalGamesPlayedVariable;
};

}  // namespace tenfold
