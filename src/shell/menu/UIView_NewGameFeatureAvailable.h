#pragma once

#include <vector>

#include "engine/UINode.h"
#include "framework/Events.h"
#include "shell/menu/IMenuModeEntry.h"
#include "shell/menu/IPlayerLevel.h"

namespace tenfold {

// The dot on the board's menu button that says a mode has something new: a daily challenge not played yet, a
// journey begun and not opened, a jigsaw event not opened. It looks again whenever one of them or the player's level
// changes, and each time the board comes back to the front.
class UIView_NewGameFeatureAvailable {
public:
    struct Refs {
        UINode& marker;
        IMenuModeEntry& dailyChallenge;
        IMenuModeEntry& journeys;
        IMenuModeEntry& jigsaw;
        IPlayerLevel& playerLevel;
        SimpleEvent& onGameStateFocused;
    };

    explicit UIView_NewGameFeatureAvailable(const Refs& refs) : _refs(refs) {}
    UIView_NewGameFeatureAvailable(const UIView_NewGameFeatureAvailable&) = delete;
    UIView_NewGameFeatureAvailable& operator=(const UIView_NewGameFeatureAvailable&) = delete;

    void OnEnable();
    void OnDisable() { _subscriptions.clear(); }
    void Refresh();

private:
    static bool HasNews(const IMenuModeEntry& entry) {
        return entry.IsEnabled() && entry.IsUnlocked() && entry.HasNews();
    }

    Refs _refs;
    std::vector<ScopedSubscription> _subscriptions;
};

}  // namespace tenfold
