#pragma once

#include "framework/Condition.h"
#include "framework/Variables.h"

namespace tenfold {

// A counter at one value (today's wins equal to 1, say); never valid without its variable.
class Condition_EqualToInt : public Condition {
public:
    Condition_EqualToInt(const IntVariable* variableFirst, int variableSecond)
        : _variableFirst(variableFirst), _variableSecond(variableSecond) {}

    bool IsValid() const override { return _variableFirst != nullptr && _variableFirst->Value() == _variableSecond; }

private:
    const IntVariable* _variableFirst;
    int _variableSecond;
};

}  // namespace tenfold
