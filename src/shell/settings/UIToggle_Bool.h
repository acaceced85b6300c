#pragma once

#include <cstdint>

#include "engine/Toggle.h"
#include "framework/Variables.h"
#include "services/UIBehaviour_Component.h"

namespace tenfold {

// A plain switch bound to an on/off value: it takes the value the first time it is shown, and from then on every
// change of the switch is written to the value.
class UIToggle_Bool : public UIBehaviour_Component {
public:
    UIToggle_Bool(UIBehaviour& owner, BoolVariable& variable, Toggle& toggle);
    ~UIToggle_Bool() override;

    void Activated() override;

    Toggle& ThisToggle() const { return _toggle; }

private:
    BoolVariable& _variable;
    Toggle& _toggle;
    std::uint64_t _listener = 0;
};

}  // namespace tenfold
