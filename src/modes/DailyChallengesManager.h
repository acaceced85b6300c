#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "flow/FlowInterfaces.h"
#include "flow/GameManager.h"
#include "framework/Events.h"
#include "framework/Variables.h"
#include "modes/DailyChallengeVariable.h"
#include "rules/IDailyChallengeState.h"

namespace tenfold {

// One fixed deal per calendar day: which day is chosen and whether it is being played, the days won (by their
// seeds, as decimal text), the unlock by player level and the new-content marker of the daily buttons. The calendar
// and its screens read it and call it; the rules take the day's seed from it and report its win to it.
class DailyChallengesManager : public IDailyChallengeState, public IDailyChallengeActivation {
public:
    struct Refs {
        DailyChallengeVariable& dailyChallengeVariable;
        DateTimeVariable& calendarSelectedDateVariable;
        ListVariable_String& completedDailyChallengesVariable;
        DateTimeVariable& lastPlayDayVariable;
        IntVariable& playerLevelVariable;
        BoolVariable& dailyChallengeUnlockedVariable;
        IntVariable& dailyChallengeUnlockLevelConfig;
        GameManager& gameManager;
        const Clock& clock;
        SimpleEvent& onSystemsInitialized;
        SimpleEvent& onNewGameStartedEvent;
        SimpleEvent& onDailyChallengeGameCompletedEvent;
        DateTimeEvent& onDateChangedEvent;
    };

    explicit DailyChallengesManager(Refs refs) : _refs(refs) {}
    DailyChallengesManager(const DailyChallengesManager&) = delete;
    DailyChallengesManager& operator=(const DailyChallengesManager&) = delete;
    ~DailyChallengesManager() override { OnDisable(); }

    void OnEnable();
    void OnDisable();

    bool IsActive() const override { return _refs.dailyChallengeVariable.Value().IsActive(); }
    bool IsPreviouslyActive() const { return _refs.dailyChallengeVariable.Value().IsPreviouslyActive(); }
    bool HasNewNotifications() const { return _refs.dailyChallengeVariable.Value().HasNewNotifications(); }
    DateTime Date() const { return _refs.dailyChallengeVariable.Value().Date(Today()); }
    int Seed() const override { return _refs.dailyChallengeVariable.Value().Seed(Today()); }
    int UnlockLevel() const { return _refs.dailyChallengeUnlockLevelConfig.Value(); }
    bool IsUnlocked() const;

    int CountOfCompletedChallenges() const;
    int CountOfCompletedChallengesInMonth(const DateTime& date) const;
    int CountOfDaysInMonth(const DateTime& date) const { return date.DaysInMonth(); }
    int GetCountOfCompletedChallenges(int year, int month) const;
    bool IsChallengeCompleted(int seed) const;

    void StartChallenge();
    void CompleteChallenge() override;
    void SetActiveState(bool state) { _refs.dailyChallengeVariable.SetActiveState(state); }
    void SetNotificationsState(bool state) { _refs.dailyChallengeVariable.SetNotificationsState(state); }
    void SetLastPlayDay() { _refs.lastPlayDayVariable.SetValue(Today()); }
    ScopedSubscription Subscribe(std::function<void()> listener) {
        return _refs.dailyChallengeVariable.Subscribe(std::move(listener));
    }

    // The game manager marks the record active when the day's deal begins.
    void ActivateChallenge() override { SetActiveState(true); }

private:
    DateTime Today() const { return _refs.clock.LocalNow().Date(); }
    void Initialize();
    void OnNewGameStarted() { SetActiveState(false); }
    void OnDateChanged(const DateTime& date) { _refs.calendarSelectedDateVariable.SetValue(date); }
    void OnLevelChanged();

    Refs _refs;
    std::vector<ScopedSubscription> _subscriptions;
};

}  // namespace tenfold
