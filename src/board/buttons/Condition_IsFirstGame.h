#pragma once

#include "framework/Condition.h"
#include "framework/Variables.h"

namespace tenfold {

// Holds until the player has finished a game, won or lost.
class Condition_IsFirstGame : public Condition {
public:
    explicit Condition_IsFirstGame(const IntVariable& totalGamesPlayedVariable)
        : _totalGamesPlayedVariable(totalGamesPlayedVariable) {}

    bool IsValid() const override { return _totalGamesPlayedVariable.Value() == 0; }

private:
    const IntVariable& _totalGamesPlayedVariable;
};

}  // namespace tenfold
