/*
 * Links a Toggle to a BoolVariable, setting the toggle before it listens so that the first showing
 * is not written back.
 */
#include "shell/settings/UIToggle_Bool.h"

namespace tenfold {

UIToggle_Bool::UIToggle_Bool(UIBehaviour& owner, BoolVariable& variable, Toggle& toggle)
    : UIBehaviour_Component(owner), _variable(variable), _toggle(toggle) {}

UIToggle_Bool::~UIToggle_Bool() { _toggle.onValueChanged.RemoveListener(_listener); }

void UIToggle_Bool::Activated() {
    // Zero means not yet listening; later activations stop here and add no second listener.
    if (_listener != 0) {
        return;
    }
    _toggle.SetIsOn(_variable.Value());
    _listener = _toggle.onValueChanged.AddListener([this] { _variable.SetValue(_toggle.IsOn()); });
}

}  // namespace tenfold
