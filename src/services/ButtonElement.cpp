/*
 * Ties a click subscription to the button's active state: the active listener calls OnEnabled or
 * OnDisabled, and both end in SetListening. A click id of 0 means not subscribed.
 */
#include "services/ButtonElement.h"

namespace tenfold {

ButtonElement::ButtonElement(Button& button) : _button(button) {
    _activeListener = _button.AddActiveListener([this](bool active) {
        if (active) {
            OnEnabled();
        } else {
            OnDisabled();
        }
    });
    // A button that is already active subscribes here directly, because a virtual OnEnabled call
    // from this constructor would not reach a subclass's override.
    if (_button.ActiveInHierarchy()) {
        SetListening(true);
    }
}

ButtonElement::~ButtonElement() {
    _button.RemoveActiveListener(_activeListener);
    SetListening(false);
}

void ButtonElement::OnEnabled() { SetListening(true); }

void ButtonElement::OnDisabled() { SetListening(false); }

void ButtonElement::SetListening(bool listening) {
    // A pooled button may have had every listener taken away while it was active; listen again then.
    if (listening && (_clickListener == 0 || !_button.onClick.HasListener(_clickListener))) {
        _clickListener = _button.onClick.AddListener([this] { OnButtonClick(); });
    } else if (!listening && _clickListener != 0) {
        _button.onClick.RemoveListener(_clickListener);
        _clickListener = 0;
    }
}

}  // namespace tenfold
