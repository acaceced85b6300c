#pragma once

#include "services/UIStateBase.h"

namespace tenfold {

// A popup, opened over the screen and the popups before it.
class UIStatePopup : public UIStateBase {
public:
    using UIStateBase::UIStateBase;
    bool IsPopup() const override { return true; }
};

}  // namespace tenfold
