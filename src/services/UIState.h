#pragma once

#include "services/UIStateBase.h"

namespace tenfold {

// A screen: the board, the main menu, the themes screen.
class UIState : public UIStateBase {
public:
    using UIStateBase::UIStateBase;
    bool IsPopup() const override { return false; }
};

}  // namespace tenfold
