#pragma once

#include "services/UIStatePopup.h"

namespace tenfold {

// The state that stands for no open popup. It never enters the history.
class EmptyPopup : public UIStatePopup {
public:
    explicit EmptyPopup(UISystem& system) : UIStatePopup(system, "EmptyPopup") {}
};

}  // namespace tenfold
