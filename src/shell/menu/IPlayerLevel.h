#pragma once

#include "framework/Events.h"

namespace tenfold {

// The experience level as the menus show it. Without the experience track the level is not enabled and its views
// stay hidden.
class IPlayerLevel {
public:
    virtual ~IPlayerLevel() = default;
    virtual bool IsEnabled() const = 0;
    virtual int DisplayLevel() const = 0;
    virtual SimpleEvent& OnChanged() = 0;
};

}  // namespace tenfold
