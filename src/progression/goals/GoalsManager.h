#pragma once

#include <memory>
#include <vector>

#include "engine/Clock.h"
#include "engine/RandomSource.h"
#include "framework/Events.h"
#include "framework/Variables.h"
#include "progression/ResourceReward.h"
#include "progression/goals/GoalGroupVariable.h"
#include "progression/goals/GoalsPresetVariable_Configurable.h"
#include "rules/IGameSession.h"

namespace tenfold {

// The daily goals: each calendar day a fresh group of alternative goals in every slot, drawn from the preset,
// counted from the day's wins, daily-challenge wins and watched videos. Finished slots open chests of rising value
// one after another; a day that ends with finished slots still closed pays them at the next day's first count.
class GoalsManager {
public:
    struct Refs {
        GoalsPresetVariable_Configurable& goalsPresetVariable;
        // Today's slots, in slot order; as many slots as variables.
        std::vector<GoalGroupVariable*> activeGoalsVariables;
        // The one reward every chest hands out, its amount and source set per chest.
        std::shared_ptr<ResourceReward> chestReward;
        IntArrayVariable& chestsCoinsRewardsVariable;
        DateTimeVariable& lastPlayDayVariable;
        IntVariable& dailyGamesWonVariable;
        IntVariable& dailyChallengesGamesWonVariable;
        IntVariable& dailyVideoWatchedVariable;
        BoolVariable& hasNewNotificationsVariable;
        // The slots whose completion has been shown and turned into a chest, in the order they were shown.
        IntArrayVariable& collectedGoalsVariable;
        SimpleEvent& onGameCompleted;
        SimpleEvent& onDailyChallengeGameCompleted;
        SimpleEvent& onVideoWatched;
        SimpleEvent& onSystemsInitialized;
        const IGameSession& gameManager;
        const Clock& clock;
        RandomSource& random;
    };

    // What a chest past the configured ones pays.
    static constexpr int kDefaultChestCoins = 100;

    explicit GoalsManager(Refs refs) : _refs(std::move(refs)) {}
    GoalsManager(const GoalsManager&) = delete;
    GoalsManager& operator=(const GoalsManager&) = delete;
    ~GoalsManager() { OnDisable(); }

    void OnEnable();
    void OnDisable() { _subscriptions.clear(); }

    int CompletedGoalsCount() const;
    int TotalGoalsCount() const { return static_cast<int>(_refs.activeGoalsVariables.size()); }
    float TotalCompletion() const;
    bool HasGoalsToCollect() const { return CollectedCount() < CompletedGoalsCount(); }
    int CollectedCount() const { return static_cast<int>(_refs.collectedGoalsVariable.Value().size()); }
    bool IsCollected(int slot) const { return _refs.collectedGoalsVariable.Contains(slot); }
    bool HasNewNotifications() const { return _refs.hasNewNotificationsVariable.Value(); }
    const GoalsGroup& Group(int slot) const { return _refs.activeGoalsVariables.at(slot)->Value(); }
    // Shows slot `slot`'s completion as opened: its chest is the next one.
    void MarkCollected(int slot);
    ScopedSubscription SubscribeToCollected(std::function<void()> listener) {
        return _refs.collectedGoalsVariable.Subscribe(std::move(listener));
    }
    ScopedSubscription SubscribeToNotifications(std::function<void()> listener) {
        return _refs.hasNewNotificationsVariable.Subscribe(std::move(listener));
    }

    void Initialize();
    void ReloadGoals(GoalTypes type, int value, bool initialization);
    std::shared_ptr<ResourceReward> GiveReward(int chestId);
    void GiveRewardsImmediately();

private:
    DateTime Today() const { return _refs.clock.LocalNow().Date(); }
    void StartNewDay();
    // Progress from the day's counters, without completion callbacks.
    void RebuildProgress();
    // The preset to draw from: the configured one when a whole day can be drawn from it, else the shipped one.
    const GoalsPreset& UsablePreset() const;
    void Count(IntVariable& counter, GoalTypes type);
    void OnGameCompleted();
    void OnGoalCompleted() { _refs.hasNewNotificationsVariable.SetValue(true); }

    Refs _refs;
    std::vector<ScopedSubscription> _subscriptions;
};

}  // namespace tenfold
