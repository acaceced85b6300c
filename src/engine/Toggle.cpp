/*
 * Keeps the on state and the checkmark in step: a click flips the state through SetIsOn, which
 * shows or hides the mark before it tells the listeners.
 */
#include "engine/Toggle.h"

namespace tenfold {

Toggle::Toggle(std::string name) : Button(std::move(name)), _checkmark(AddChild<Image>("Checkmark")) {
    SetColor(Color::FromRgb(0xE8E4DA));
    _checkmark.Stretch(kCheckmarkInset, kCheckmarkInset, kCheckmarkInset, kCheckmarkInset);
    _checkmark.SetColor(Color::FromRgb(0x3C9A5F));
    _checkmark.SetActive(false);
}

void Toggle::SetIsOn(bool on) {
    // Setting the same value again tells nobody, so a listener may repeat it without a loop.
    if (on == _isOn) {
        return;
    }
    _isOn = on;
    _checkmark.SetActive(on);
    onValueChanged.Invoke();
}

void Toggle::OnPointerClick(const PointerEvent&) {
    // Only clicks are held back here; code can still call SetIsOn on a disabled toggle.
    if (IsInteractableInHierarchy()) {
        SetIsOn(!_isOn);
    }
}

}  // namespace tenfold
