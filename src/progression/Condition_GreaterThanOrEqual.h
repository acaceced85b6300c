#pragma once

#include "framework/Condition.h"
#include "framework/Variables.h"

namespace tenfold {

// One value at least another (this game's score at least today's best, a limit at least the moves made); never
// valid unless both variables are given.
class Condition_GreaterThanOrEqual : public Condition {
public:
    Condition_GreaterThanOrEqual(const IntVariable* variableFirst, const IntVariable* variableSecond)
        : _variableFirst(variableFirst), _variableSecond(variableSecond) {}

    bool IsValid() const override {
        return _variableFirst != nullptr && _variableSecond != nullptr &&
               _variableFirst->Value() >= _variableSecond->Value();
    }

private:
    const IntVariable* _variableFirst;
    const IntVariable* _variableSecond;
};

}  // namespace tenfold
