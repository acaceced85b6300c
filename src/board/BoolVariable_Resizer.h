#pragma once

#include "engine/UINode.h"
#include "framework/Variables.h"
#include "services/VariableBehaviour.h"

namespace tenfold {

// Gives a UI rectangle one size while a bool variable is true and another while it is false.
class BoolVariable_Resizer : public VariableBehaviour<BoolVariable, bool> {
public:
    BoolVariable_Resizer(UINode& target, BoolVariable& variable, Vector2 active = {}, Vector2 inactive = {})
        : VariableBehaviour(target, variable), _target(target), _active(active), _inactive(inactive) {
        Start();
    }

    void Behave() override { _target.SetSizeDelta(Value() ? _active : _inactive); }

private:
    UINode& _target;
    Vector2 _active;
    Vector2 _inactive;
};

}  // namespace tenfold
