#pragma once

#include <cstdint>

#include "engine/Button.h"

namespace tenfold {

// Base of a button view. It listens to its button's clicks while the button is active in the scene, and stops when
// the button goes inactive. Subclasses extend OnButtonClick and call the base first.
class ButtonElement {
public:
    explicit ButtonElement(Button& button);
    ButtonElement(const ButtonElement&) = delete;
    ButtonElement& operator=(const ButtonElement&) = delete;
    virtual ~ButtonElement();

    Button& ThisButton() const { return _button; }

    virtual void OnButtonClick() {}

protected:
    // Run after the click subscription is made or dropped; overrides call the base first.
    virtual void OnEnabled();
    virtual void OnDisabled();

private:
    void SetListening(bool listening);

    Button& _button;
    std::uint64_t _activeListener = 0;
    std::uint64_t _clickListener = 0;
};

}  // namespace tenfold
