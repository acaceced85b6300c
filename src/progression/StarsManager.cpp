/*
 * Counts stars against the current level's target and carries the surplus on to later levels. A
 * change without animation rolls over as many levels as it covers at once; an animated one stores
 * the full count, waits for popups to close and opens the chest, and the claim event then rolls
 * over a single level. The count, level and target live in shared variables and must be updated
 * together.
 */
#include "progression/StarsManager.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "engine/Log.h"
#include "progression/LevelCurve.h"

namespace tenfold {

void StarsManager::OnEnable() {
    // A second call would subscribe twice, and one win would then add two stars.
    if (!_subscriptions.empty()) {
        return;
    }
    _subscriptions.push_back(_refs.onGameCompletedEvent.Subscribe([this] { OnGameCompleted(); }));
    _subscriptions.push_back(_refs.onStarChestRewardsClaimedEvent.Subscribe([this] { RecalculateStarsLevel(); }));
    _subscriptions.push_back(_refs.onSystemsInitialized.Subscribe([this] { Initialize(); }));
}

void StarsManager::OnDisable() {
    _subscriptions.clear();
    // The waiting routine uses this object, so it must not outlive it; the destructor comes
    // through here too.
    _refs.routines.Kill(_fill);
}

void StarsManager::OnGameCompleted() {
    if (_refs.gameManager.IsGameWon()) {
        AddStars(1, false);
    }
}

void StarsManager::EnsureTarget() {
    const int target = LevelTargetStars();
    if (target >= 1) {
        return;
    }
    if (target < 0) {
        Log::Warning("StarsManager", "the stored star target " + std::to_string(target) +
                                         " is below 0; it is taken from the curve again");
    }
    _refs.levelTargetStarsVariable.SetValue(GetStarsForLevel(Level()));
}

int StarsManager::TotalStars() {
    // At level 2 with 3 stars and a curve of 5, 10, 20 this gives 3 + 5 + 10 = 18.
    int total = StarsCount();
    for (int level = 0; level < Level(); ++level) {
        total += GetStarsForLevel(level);
    }
    return total;
}

int StarsManager::GetStarsForLevel(int level) {
    return LevelCurveEntry(_refs.starsLevelsVariable, level, "StarsManager");
}

void StarsManager::AddStars(int value, bool animate) {
    EnsureTarget();
    PreviousState_StarsCount = StarsCount();
    PreviousState_LevelTargetStars = LevelTargetStars();
    // Summed in 64 bits so that a huge award stops at INT_MAX instead of overflowing, and a
    // negative one stops at 0.
    int count = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{StarsCount()} + value, 0, INT_MAX));
    _isNewLevelReached = count >= LevelTargetStars();
    if (animate) {
        _refs.currentStarsVariable.SetValue(count);
        StartFill();
        return;
    }
    int level = Level();
    int target = GetStarsForLevel(level);
    // With a curve of 5, 10, 20, a count of 17 at level 0 leaves 12, then 2, and ends at level 2
    // with a target of 20.
    while (count >= target) {
        count -= target;
        ++level;
        target = GetStarsForLevel(level);
    }
    _refs.currentStarsVariable.SetValue(count);
    _refs.currentLevelVariable.SetValue(level);
    _refs.levelTargetStarsVariable.SetValue(target);
}

void StarsManager::RecalculateStarsLevel() {
    EnsureTarget();
    int count = StarsCount();
    int target = LevelTargetStars();
    if (count >= target) {
        // One level per claim: 17 stars against 5 leave 12 against 10, still full, so the chest
        // opens again.
        count -= target;
        _refs.currentLevelVariable.SetValue(Level() + 1);
        target = GetStarsForLevel(Level());
        _refs.currentStarsVariable.SetValue(count);
        _refs.levelTargetStarsVariable.SetValue(target);
    }
    _isNewLevelReached = count >= target;
    PreviousState_StarsCount = 0;
    PreviousState_LevelTargetStars = target;
    // Stars left over, or a further full level, are shown filling in the chest again.
    if (count > 0 || _isNewLevelReached) {
        StartFill();
    }
}

void StarsManager::SetStars(int value, bool animate) {
    _refs.currentStarsVariable.SetValue(0);
    _refs.currentLevelVariable.SetValue(0);
    _refs.levelTargetStarsVariable.SetValue(GetStarsForLevel(0));
    AddStars(value, animate);
}

void StarsManager::StartFill() {
    if (!_refs.routines.IsRunning(_fill)) {
        _fill = _refs.routines.Start(FillRoutine());
    }
}

Routine StarsManager::FillRoutine() {
    // Popups closed by going back leave their screen on top rather than the empty popup: either means none is open.
    co_await WaitUntil{[this] {
        const UIStateBase* state = _refs.uiSystem.CurrentState();
        return state == &_refs.emptyPopupState || (state != nullptr && !state->IsPopup());
    }};
    _refs.starChestFillState.Activate();
}

}  // namespace tenfold
