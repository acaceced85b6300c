/*
 * Drives one settings switch: Activated copies the variable to the toggle and starts listening,
 * and each later change is written back, clicked and shown by the matching knob.
 */
#include "shell/settings/UIToggle_Setting_Bool.h"

namespace tenfold {

UIToggle_Setting_Bool::UIToggle_Setting_Bool(const Refs& refs)
    : UIBehaviour_Component(refs.owner),
      _variable(refs.variable),
      _toggle(refs.toggle),
      _toggleOnView(refs.toggleOnView),
      _toggleOffView(refs.toggleOffView),
      _clickAudioData(refs.clickAudioData) {
    ShowState();
}

UIToggle_Setting_Bool::~UIToggle_Setting_Bool() { Deactivated(); }

void UIToggle_Setting_Bool::Activated() {
    // Drops an earlier listener first, so activating twice does not write and click twice.
    Deactivated();
    // Taken before listening, so showing the value is not taken for the player's change.
    _toggle.SetIsOn(_variable.Value());
    ShowState();
    _listener = _toggle.onValueChanged.AddListener([this] { OnValueChanged(); });
}

void UIToggle_Setting_Bool::Deactivated() {
    _toggle.onValueChanged.RemoveListener(_listener);
    _listener = 0;
}

void UIToggle_Setting_Bool::OnValueChanged() {
    // Written before the click plays, so a handler that mutes effects from this variable can
    // already act on that click.
    _variable.SetValue(_toggle.IsOn());
    if (_clickAudioData) {
        _clickAudioData->Play();
    }
    ShowState();
}

void UIToggle_Setting_Bool::ShowState() {
    _toggleOnView.SetActive(_toggle.IsOn());
    _toggleOffView.SetActive(!_toggle.IsOn());
}

}  // namespace tenfold
