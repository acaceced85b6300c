#pragma once

#include "framework/Events.h"

namespace tenfold {

// Whether the bottom banner advert is on screen, for the views that make room for it.
class IBannerVisibility {
public:
    virtual ~IBannerVisibility() = default;
    virtual bool IsShowing() const = 0;
    // (now showing)
    virtual BoolEvent& OnBannerVisibilityChanged() = 0;
};

}  // namespace tenfold
