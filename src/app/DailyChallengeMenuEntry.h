#pragma once

#include <functional>
#include <vector>

#include "flow/GameManager.h"
#include "modes/DailyChallengesManager.h"
#include "services/InformationPopupEvent.h"
#include "services/LocalizationSystem.h"
#include "shell/menu/IMenuModeEntry.h"

namespace tenfold {

// The main menu's daily challenge button, answered by DailyChallengesManager. Over a game in play the player first
// confirms giving it up; then the challenge's days open. Locked, it says which level opens the challenges.
class DailyChallengeMenuEntry : public IMenuModeEntry {
public:
    struct Refs {
        DailyChallengesManager& dailyChallengesManager;
        GameManager& gameManager;
        IntVariable& playerLevelVariable;
        LocalizationSystem& localizationSystem;
        InformationPopupEvent& informationPopupEvent;
        std::function<void()> openDailyChallenge;
    };

    explicit DailyChallengeMenuEntry(Refs refs);

    bool IsEnabled() const override { return true; }
    bool IsUnlocked() const override { return _refs.dailyChallengesManager.IsUnlocked(); }
    int UnlockLevel() const override { return _refs.dailyChallengesManager.UnlockLevel(); }
    bool HasNews() const override { return _refs.dailyChallengesManager.HasNewNotifications(); }
    void OnMenuButtonClicked() override;
    SimpleEvent& OnChanged() override { return _onChanged; }

private:
    Refs _refs;
    SimpleEvent _onChanged;
    std::vector<ScopedSubscription> _subscriptions;
};

}  // namespace tenfold
