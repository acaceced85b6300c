/*
 * Runs the cycle of daily slots: events raise a day's counter, the counter's value is pushed into
 * the goals of its type, and a finished goal raises the notification flag. Each count first goes
 * through Initialize, which settles the old day and draws new slots when the date has changed. The
 * counters are the source of progress, and the goals are brought back in line with them. The size
 * of the collected list doubles as the number of the next chest, so payment depends on how many
 * slots were collected, not which.
 */
#include "progression/goals/GoalsManager.h"

#include "engine/Log.h"
#include "progression/goals/ChestType.h"
#include "services/Utils.h"

namespace tenfold {
namespace {

constexpr const char* kOwner = "GoalsManager";

}  // namespace

void GoalsManager::OnEnable() {
    _subscriptions.push_back(_refs.onSystemsInitialized.Subscribe([this] { Initialize(); }));
    _subscriptions.push_back(_refs.onGameCompleted.Subscribe([this] { OnGameCompleted(); }));
    _subscriptions.push_back(_refs.onDailyChallengeGameCompleted.Subscribe(
        [this] { Count(_refs.dailyChallengesGamesWonVariable, GoalTypes::WinDailyChallengeGame); }));
    _subscriptions.push_back(
        _refs.onVideoWatched.Subscribe([this] { Count(_refs.dailyVideoWatchedVariable, GoalTypes::WatchVideo); }));
}

int GoalsManager::CompletedGoalsCount() const {
    int completed = 0;
    for (const GoalGroupVariable* slot : _refs.activeGoalsVariables) {
        completed += slot->Value().IsCompleted() ? 1 : 0;
    }
    return completed;
}

float GoalsManager::TotalCompletion() const {
    const int total = TotalGoalsCount();
    return total > 0 ? static_cast<float>(CompletedGoalsCount()) / static_cast<float>(total) : 0.0f;
}

// A slot listed twice would raise CollectedCount by two and make the next chest skip a type, so a
// repeat is ignored.
void GoalsManager::MarkCollected(int slot) {
    if (!IsCollected(slot)) {
        _refs.collectedGoalsVariable.Add(slot);
    }
}

// Runs at system start and again before every count, so it has to be repeatable within a day. The
// flag is cleared first because StartNewDay sets it again; on the same day it stays cleared until
// a goal completes.
void GoalsManager::Initialize() {
    _refs.hasNewNotificationsVariable.SetValue(false);
    if (_refs.lastPlayDayVariable.Value().Date() != Today()) {
        // Slots read back from storage know nothing of their progress: it is rebuilt from the day's counters first,
        // or the day before would never pay at a start.
        RebuildProgress();
        // Has to come before StartNewDay, which clears the counters, the collected list and the
        // slots this payment is worked out from.
        GiveRewardsImmediately();
        StartNewDay();
    }
    // Freshly drawn goals are new objects without callbacks, so the slots are linked after any
    // draw.
    for (GoalGroupVariable* slot : _refs.activeGoalsVariables) {
        slot->Edit().Init([this] { OnGoalCompleted(); });
    }
    RebuildProgress();
}

void GoalsManager::RebuildProgress() {
    ReloadGoals(GoalTypes::WinRandomGame, _refs.dailyGamesWonVariable.Value(), true);
    ReloadGoals(GoalTypes::WinDailyChallengeGame, _refs.dailyChallengesGamesWonVariable.Value(), true);
    ReloadGoals(GoalTypes::WatchVideo, _refs.dailyVideoWatchedVariable.Value(), true);
}

void GoalsManager::StartNewDay() {
    _refs.hasNewNotificationsVariable.SetValue(true);
    _refs.lastPlayDayVariable.SetValue(Today());
    _refs.dailyGamesWonVariable.SetValue(0);
    _refs.dailyChallengesGamesWonVariable.SetValue(0);
    _refs.dailyVideoWatchedVariable.SetValue(0);
    _refs.collectedGoalsVariable.SetValue({});
    const GoalsPreset& preset = UsablePreset();
    const int slots = TotalGoalsCount();
    // Indices are drawn without repeats, so two slots do not get the same preset group.
    // UsablePreset has already looked for at least as many groups as slots.
    const std::vector<int> drawn =
        Utils::GetRandomUnrepeatableValues(0, static_cast<int>(preset.Groups.size()) - 1, slots, _refs.random);
    for (int i = 0; i < slots && i < static_cast<int>(drawn.size()); ++i) {
        // Counting on the preset's own goals would carry progress into later draws, hence the
        // copy.
        GoalsGroup group = preset.Groups[drawn[i]].CopyGoals();
        group.Reset();
        _refs.activeGoalsVariables[i]->SetValue(std::move(group));
        _refs.activeGoalsVariables[i]->ForceSerialize();
    }
}

const GoalsPreset& GoalsManager::UsablePreset() const {
    const std::string problem = _refs.goalsPresetVariable.Value().ProblemFor(TotalGoalsCount());
    if (problem.empty()) {
        return _refs.goalsPresetVariable.Value();
    }
    Log::Warning(kOwner, "the goals preset cannot fill a day (" + problem + "); the shipped one is drawn from");
    return _refs.goalsPresetVariable.DefaultValue();
}

void GoalsManager::ReloadGoals(GoalTypes type, int value, bool initialization) {
    for (GoalGroupVariable* slot : _refs.activeGoalsVariables) {
        // The list is copied: a goal's completion may call back into this manager.
        const std::vector<std::shared_ptr<Goal>> goals = slot->Value().Goals;
        // Two goals of the same type in one group still report once: the first to complete
        // finishes its sibling, which then ignores the value.
        for (const auto& goal : goals) {
            if (goal->GoalType == type) {
                goal->SetCurrentCompletion(value, initialization);
            }
        }
    }
}

void GoalsManager::Count(IntVariable& counter, GoalTypes type) {
    // Initializing before the increment puts a win just after midnight on the new day: the old
    // counter is paid out and zeroed, then becomes 1. The other order would lose that win.
    Initialize();
    counter.SetValue(counter.Value() + 1);
    ReloadGoals(type, counter.Value(), false);
}

void GoalsManager::OnGameCompleted() {
    if (_refs.gameManager.IsJourneyGame()) {
        return;
    }
    Count(_refs.dailyGamesWonVariable, GoalTypes::WinRandomGame);
}

// Only fills in the shared reward and pays nothing. The next call overwrites the same object, so a
// caller must use the amount and source before asking for another chest.
std::shared_ptr<ResourceReward> GoalsManager::GiveReward(int chestId) {
    const std::vector<std::int32_t>& coins = _refs.chestsCoinsRewardsVariable.Value();
    ResourceReward& reward = *_refs.chestReward;
    reward.amount = chestId >= 0 && chestId < static_cast<int>(coins.size()) ? coins[chestId] : kDefaultChestCoins;
    reward.source = "daily_goals_" + ChestTypeName(chestId) + "_chest";
    reward.ResetMultiplier();
    return _refs.chestReward;
}

// Finished slots whose chest was never opened pay as the chests they would have opened next, in slot order; an
// opened one was paid when it opened.
void GoalsManager::GiveRewardsImmediately() {
    // With slots 0 and 2 finished and only slot 0 collected, this starts at 1 and slot 2 pays as
    // the silver chest.
    int chestId = CollectedCount();
    for (int slot = 0; slot < TotalGoalsCount(); ++slot) {
        if (!Group(slot).IsCompleted() || IsCollected(slot)) {
            continue;
        }
        const ResourceReward& reward = *GiveReward(chestId++);
        Log::Info(kOwner, "slot " + std::to_string(slot) + " of the day before pays " + std::to_string(reward.amount) +
                              " as " + reward.source);
        reward.resourceItem->Award(reward.amount, reward.source);
        reward.resourceItem->SendSourceEvent(reward.resourceItem->Value(), reward.amount, reward.source);
    }
}

}  // namespace tenfold
