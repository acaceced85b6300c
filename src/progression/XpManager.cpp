/*
 * Keeps the player's XP, level and target in step and works out what a finished game pays. Added
 * XP joins the progress within the current level, and AddXp carries it over as many levels as it
 * covers. Level changes end in OnLevelIndexChanged, which compares with the last known index and
 * then updates the player level and target. The stored level index counts from 0, the player level
 * from 1.
 */
#include "progression/XpManager.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "engine/Log.h"
#include "progression/LevelCurve.h"

namespace tenfold {

void XpManager::OnEnable() {
    if (!_subscriptions.empty()) {
        return;
    }
    _subscriptions.push_back(_refs.onSystemsInitialized.Subscribe([this] { Initialize(); }));
    _subscriptions.push_back(
        _refs.onGameInitializedEvent.Subscribe([this](bool) { _refs.xpNewLevelReachedVariable.SetValue(false); }));
}

void XpManager::OnDisable() {
    _subscriptions.clear();
    _levelSubscription.Reset();
}

void XpManager::Initialize() {
    if (_refs.playerLevelVariable.Value() < 1) {
        _refs.playerLevelVariable.SetValue(1);
    }
    // Noted before subscribing, so the loaded level doesn't count as a change, which would replace
    // the stored target.
    _knownLevelIndex = _refs.currentLevelVariable.Value();
    _levelSubscription = _refs.currentLevelVariable.Subscribe([this] { OnLevelIndexChanged(); });
    // A stored target stays, so a curve changed remotely takes effect from the next level on.
    EnsureTarget();
}

void XpManager::EnsureTarget() {
    const int target = _refs.targetXpVariable.Value();
    if (target >= 1) {
        return;
    }
    if (target < 0) {
        Log::Warning("XpManager", "the stored level target " + std::to_string(target) +
                                      " is below 0; it is taken from the curve again");
    }
    _refs.targetXpVariable.SetValue(GetXpForLevel(_refs.currentLevelVariable.Value()));
}

void XpManager::OnLevelIndexChanged() {
    const int level = _refs.currentLevelVariable.Value();
    // AddXp, SetXP and SetLevel call this directly as well as through the variable's subscription;
    // whichever comes second stops here.
    if (level == _knownLevelIndex) {
        return;
    }
    _knownLevelIndex = level;
    _refs.playerLevelVariable.SetValue(level + 1);
    _refs.targetXpVariable.SetValue(GetXpForLevel(level));
}

float XpManager::Completion() const {
    const int target = LevelTargetXp();
    return target > 0 ? static_cast<float>(CurrentXp()) / static_cast<float>(target) : 0.0f;
}

int XpManager::TotalXP() {
    int total = CurrentXp();
    for (int level = 0; level < _refs.currentLevelVariable.Value(); ++level) {
        total += GetXpForLevel(level);
    }
    return total;
}

int XpManager::GetXpForLevel(int level) { return LevelCurveEntry(_refs.xpLevelsVariable, level, "XpManager"); }

bool XpManager::IsXpRewardValid(XpRewardType type) const {
    if (_refs.gameManager.IsJourneyGame()) {
        return false;
    }
    const bool daily = Holds(_refs.isDailyChallengeCondition);
    const bool first = Holds(_refs.isFirstWinOfDayCondition);
    const bool second = Holds(_refs.isSecondWinOfDayCondition);
    const bool highest = Holds(_refs.isHighestScoreWinOfDayCondition);
    const bool fewest = Holds(_refs.isFewestMoveWinOfDayCondition);
    const bool fastest = Holds(_refs.isFastestWinOfDayCondition);
    // Exactly one of the first four types holds: daily challenge beats first win, which beats
    // second win, and a plain deal is what remains.
    switch (type) {
        case XpRewardType::WinDeal: return !daily && !first && !second;
        case XpRewardType::WinDailyChallenge: return daily;
        case XpRewardType::FirstWinOfDay: return !daily && first;
        case XpRewardType::SecondWinOfDay: return !daily && !first && second;
        // At most one of these three is paid, in this order, and none on the first win of the day;
        // highest score together with fewest moves earns the score reward.
        case XpRewardType::HighestScoreWinOfDay: return !first && highest;
        case XpRewardType::FewestMoveWinOfDay: return !first && !highest && fewest;
        case XpRewardType::FastestWinOfDay: return !first && !highest && !fewest && fastest;
        case XpRewardType::WinWithinSeconds: return Holds(_refs.isWinWithinSecondsCondition);
        case XpRewardType::WinWithinMoves: return Holds(_refs.isWinWithinMovesCondition);
    }
    return false;
}

int XpManager::GetXpRewardForCompletedLevel() const {
    int total = 0;
    // Relies on the reward types being numbered from 0 without gaps.
    for (int value = 0; value < XpRewardTypeCount; ++value) {
        const auto type = static_cast<XpRewardType>(value);
        if (IsXpRewardValid(type)) {
            total += _refs.xpRewardsDataVariable.GetXpReward(type);
        }
    }
    return total;
}

void XpManager::AddXp(int value, bool debug) {
    EnsureTarget();
    int target = LevelTargetXp();
    _previousTargetXp = target;
    const std::int64_t sum = std::clamp<std::int64_t>(std::int64_t{CurrentXp()} + value, 0, INT_MAX);
    if (!debug) {
        // Compared before the loop takes the surplus off; debug additions leave the flag as it
        // was.
        _refs.xpNewLevelReachedVariable.SetValue(sum >= target);
    }
    int xp = static_cast<int>(sum);
    int level = _refs.currentLevelVariable.Value();
    // The first step uses the stored target, later ones the curve: with 30 XP, a target of 50 and
    // next costs of 100 and 200, adding 130 gives 160, then 110, then 10, two levels up.
    while (xp >= target) {
        xp -= target;
        ++level;
        target = GetXpForLevel(level);
    }
    _refs.currentXpVariable.SetValue(xp);
    _refs.currentLevelVariable.SetValue(level);
    _refs.targetXpVariable.SetValue(target);
    OnLevelIndexChanged();
}

void XpManager::SetXP(int value, bool debug) {
    _refs.currentLevelVariable.SetValue(0);
    _refs.currentXpVariable.SetValue(0);
    // If the level changed, this restores the first level's target before AddXp reads it.
    OnLevelIndexChanged();
    AddXp(value, debug);
}

void XpManager::SetLevel(int value) {
    // The player level is never below 1, whatever a tester types.
    if (value < 1) {
        Log::Warning("XpManager", "level " + std::to_string(value) + " is below 1; level 1 is set");
        value = 1;
    }
    // Level 5 is stored as index 4; the XP within the level stays as it is.
    _refs.currentLevelVariable.SetValue(value - 1);
    OnLevelIndexChanged();
}

void XpManager::SetXpToAlmostNextLevel() { _refs.currentXpVariable.SetValue(LevelTargetXp() - 1); }

}  // namespace tenfold
