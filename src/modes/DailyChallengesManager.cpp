#include "modes/DailyChallengesManager.h"

#include "rules/DateSeed.h"

namespace tenfold {

namespace {
// Before this year the daily challenge screen was never opened.
constexpr int kFirstPlayYear = 2000;
}  // namespace

void DailyChallengesManager::OnEnable() {
    if (!_subscriptions.empty()) {
        return;
    }
    _subscriptions.push_back(_refs.onNewGameStartedEvent.Subscribe([this] { OnNewGameStarted(); }));
    _subscriptions.push_back(
        _refs.onDateChangedEvent.Subscribe([this](const DateTime& date) { OnDateChanged(date); }));
    _subscriptions.push_back(_refs.onSystemsInitialized.Subscribe([this] { Initialize(); }));
    _subscriptions.push_back(_refs.playerLevelVariable.Subscribe([this] { OnLevelChanged(); }));
}

void DailyChallengesManager::OnDisable() { _subscriptions.clear(); }

bool DailyChallengesManager::IsUnlocked() const {
    return _refs.dailyChallengeUnlockedVariable.Value() || _refs.playerLevelVariable.Value() >= UnlockLevel();
}

int DailyChallengesManager::CountOfCompletedChallenges() const {
    return static_cast<int>(_refs.completedDailyChallengesVariable.Value().size());
}

int DailyChallengesManager::CountOfCompletedChallengesInMonth(const DateTime& date) const {
    return GetCountOfCompletedChallenges(date.Year(), date.Month());
}

int DailyChallengesManager::GetCountOfCompletedChallenges(int year, int month) const {
    const int days = DateTime::FromCivil(year, month, 1).DaysInMonth();
    int count = 0;
    for (int day = 1; day <= days; ++day) {
        if (IsChallengeCompleted(DateSeed(DateTime::FromCivil(year, month, day).Ticks()))) {
            ++count;
        }
    }
    return count;
}

bool DailyChallengesManager::IsChallengeCompleted(int seed) const {
    return _refs.completedDailyChallengesVariable.Contains(std::to_string(seed));
}

void DailyChallengesManager::StartChallenge() {
    // Written before StartGame may ask to abandon the game in play, so the confirmed start deals this day.
    _refs.dailyChallengeVariable.SetDate(_refs.calendarSelectedDateVariable.Value());
    _refs.gameManager.StartGame(true, GameTypes::DailyChallenge, "daily_challenge_clicked");
}

void DailyChallengesManager::CompleteChallenge() {
    // The daily goals count every win of a daily challenge, also of a day won before.
    _refs.onDailyChallengeGameCompletedEvent.Invoke();
    const std::string key = std::to_string(Seed());
    if (!_refs.completedDailyChallengesVariable.Contains(key)) {
        _refs.completedDailyChallengesVariable.Add(key);
    }
}

void DailyChallengesManager::Initialize() {
    if (_refs.lastPlayDayVariable.Value().Year() < kFirstPlayYear) {
        SetNotificationsState(true);
    }
    _refs.calendarSelectedDateVariable.SetValue(Today());
}

void DailyChallengesManager::OnLevelChanged() {
    // Once unlocked the mode stays open, even if the configured level later rises above the player's.
    if (!_refs.dailyChallengeUnlockedVariable.Value() && _refs.playerLevelVariable.Value() >= UnlockLevel()) {
        _refs.dailyChallengeUnlockedVariable.SetValue(true);
    }
}

}  // namespace tenfold
