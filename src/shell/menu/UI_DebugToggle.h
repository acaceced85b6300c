#pragma once

#include <cstdint>

#include "engine/Toggle.h"
#include "framework/Variables.h"
#include "services/UIBehaviour_Component.h"

namespace tenfold {

// One switch of the debug popup, bound both ways to an on/off value while the popup is shown.
class UI_DebugToggle : public UIBehaviour_Component {
public:
    UI_DebugToggle(UIBehaviour& owner, Toggle& toggle, BoolVariable& variable);
    ~UI_DebugToggle() override;

    void Activated() override;
    void Deactivated() override { _subscription.Reset(); }

    Toggle& ThisToggle() const { return _toggle; }

private:
    Toggle& _toggle;
    BoolVariable& _variable;
    std::uint64_t _listener;
    ScopedSubscription _subscription;
};

}  // namespace tenfold
