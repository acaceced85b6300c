#pragma once

#include "framework/Events.h"

namespace tenfold {

// A feature with a panel on the main menu (the daily check-in, the daily goals); its panel is shown only while the
// feature is enabled.
class IMenuPanelFeature {
public:
    virtual ~IMenuPanelFeature() = default;
    virtual bool IsEnabled() const = 0;
    virtual SimpleEvent& OnChanged() = 0;
};

}  // namespace tenfold
