/*
 * Keeps a toggle and a boolean variable equal. The toggle's listener lasts from constructor to
 * destructor, the variable's subscription from activation to deactivation.
 */
#include "shell/menu/UI_DebugToggle.h"

namespace tenfold {

UI_DebugToggle::UI_DebugToggle(UIBehaviour& owner, Toggle& toggle, BoolVariable& variable)
    : UIBehaviour_Component(owner),
      _toggle(toggle),
      _variable(variable),
      _listener(toggle.onValueChanged.AddListener([this] {
          // Writing only on a difference stops the two from answering each other endlessly.
          if (_toggle.IsOn() != _variable.Value()) {
              _variable.SetValue(_toggle.IsOn());
          }
      })) {}

UI_DebugToggle::~UI_DebugToggle() { _toggle.onValueChanged.RemoveListener(_listener); }

void UI_DebugToggle::Activated() {
    _toggle.SetIsOn(_variable.Value());
    _subscription = _variable.Subscribe([this] { _toggle.SetIsOn(_variable.Value()); });
}

}  // namespace tenfold
