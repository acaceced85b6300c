/*
 * Passes a click to the base handler first and then to the UI system, which is held by reference
 * and must outlive the button.
 */
#pragma once

#include "services/ButtonElement.h"
#include "services/UISystem.h"

namespace tenfold {

// Closes every popup at once.
class UIButton_BackAll : public ButtonElement {
public:
    UIButton_BackAll(Button& button, UISystem& uiSystem) : ButtonElement(button), _uiSystem(uiSystem) {}

    void OnButtonClick() override {
        ButtonElement::OnButtonClick();
        _uiSystem.OnBackAll();
    }

private:
    UISystem& _uiSystem;
};

}  // namespace tenfold
