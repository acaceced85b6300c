#pragma once

#include <functional>

#include "services/ButtonElement.h"

namespace tenfold {

// A menu button that runs one action.
class UIButton_MenuAction : public ButtonElement {
public:
    UIButton_MenuAction(Button& button, std::function<void()> action)
        : ButtonElement(button), _action(std::move(action)) {}

    void OnButtonClick() override {
        ButtonElement::OnButtonClick();
        _action();
    }

private:
    std::function<void()> _action;
};

}  // namespace tenfold
