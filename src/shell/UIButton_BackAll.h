#pragma once

#include "services/UISystem.h"
#include "services/_ButtonElement.h"

namespace tenfold {

// Closes every popup at once.
class UIButton_BackAll : public _ButtonElement {
public:
    UIButton_BackAll(Button& button, UISystem& uiSystem) : _ButtonElement(button), _uiSystem(uiSystem) {}

    void OnButtonClick() override {
        _ButtonElement::OnButtonClick();
        _uiSystem.OnBackAll();
    }

private:
    UISystem& _uiSystem;
};

}  // namespace tenfold
