#pragma once

#include "progression/XpManager.h"
#include "shell/menu/IPlayerLevel.h"

namespace tenfold {

// The menus' view of the experience track: always there, at the level XpManager counts.
class PlayerLevelEntry : public IPlayerLevel {
public:
    explicit PlayerLevelEntry(const XpManager& xpManager)
        : _xpManager(xpManager),
          _levelSubscription(xpManager.PlayerLevelVariable().Subscribe([this] { _onChanged.Invoke(); })) {}

    bool IsEnabled() const override { return true; }
    int DisplayLevel() const override { return _xpManager.DisplayLevel(); }
    SimpleEvent& OnChanged() override { return _onChanged; }

private:
    const XpManager& _xpManager;
    SimpleEvent _onChanged;
    ScopedSubscription _levelSubscription;
};

}  // namespace tenfold
