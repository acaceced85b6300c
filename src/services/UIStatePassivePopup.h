#pragma once

#include "services/UIStatePopup.h"

namespace tenfold {

// A popup shown beside the screen rather than over it (the main menu's header bar): it stays shown while the
// screen is, and does not hide the screen's views.
class UIStatePassivePopup : public UIStatePopup {
public:
    using UIStatePopup::UIStatePopup;
    bool IsPassive() const override { return true; }
};

}  // namespace tenfold
