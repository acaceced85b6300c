#pragma once

#include "services/UIStatePopup.h"

namespace tenfold {

// A popup shown beside the screen rather than over it (the main menu's header bar), without taking the focus from
// the screen below.
class UIStatePassivePopup : public UIStatePopup {
public:
    using UIStatePopup::UIStatePopup;
    bool IsPassive() const override { return true; }
};

}  // namespace tenfold
