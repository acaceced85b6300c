#pragma once

#include "engine/Button.h"
#include "engine/ButtonClickedEvent.h"
#include "engine/Image.h"

namespace tenfold {

// A box that a tap switches on and off; its mark shows while it is on.
class Toggle : public Button {
public:
    explicit Toggle(std::string name = {});

    // Told after every change of IsOn; listeners read the new state from the toggle.
    ButtonClickedEvent onValueChanged;

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool on);
    Image& Checkmark() { return _checkmark; }

    void OnPointerClick(const PointerEvent& event) override;

    // The mark sits this far inside the box.
    static constexpr float kCheckmarkInset = 12.0f;

private:
    Image& _checkmark;
    bool _isOn = false;
};

}  // namespace tenfold
