#pragma once

#include "framework/Condition.h"
#include "framework/Variables.h"

namespace tenfold {

// A value at least a constant; never valid without its variable.
class Condition_GreaterThanOrEqualInt : public Condition {
public:
    Condition_GreaterThanOrEqualInt(const IntVariable* variableFirst, int variableSecond)
        : _variableFirst(variableFirst), _variableSecond(variableSecond) {}

    bool IsValid() const override { return _variableFirst != nullptr && _variableFirst->Value() >= _variableSecond; }

private:
    const IntVariable* _variableFirst;
    int _variableSecond;
};

}  // namespace tenfold
