#pragma once

#include "framework/Condition.h"
#include "modes/DailyChallengeVariable.h"

namespace tenfold {

// Whether a daily challenge is being played (or, with isNot, whether none is); never valid without its record.
class Condition_IsDailyChallenge : public Condition {
public:
    Condition_IsDailyChallenge(const DailyChallengeVariable* variable, bool isNot)
        : _variable(variable), _isNot(isNot) {}

    bool IsValid() const override { return _variable != nullptr && _variable->Value().IsActive() != _isNot; }

private:
    const DailyChallengeVariable* _variable;
    bool _isNot;
};

}  // namespace tenfold
