/*
 * Turns the game's events into lifetime records and counters. When a game is about to be set out,
 * the played and started counters are brought up to date; a win or a loss then changes the record
 * of the current number of suits, the win streak and the played counter. Journey games are turned
 * away in each of these handlers. The current score, moves and time are read from shared variables
 * that this class does not write, so a win is recorded only after the scoring has finished with
 * them.
 */
#include "flow/StatisticsManager.h"

#include <algorithm>
#include <cmath>

#include "services/Utils.h"

namespace tenfold {

// A second call while subscribed does nothing; otherwise one win would run the handler twice and
// count as two.
void StatisticsManager::OnEnable() {
    if (!_subscriptions.empty()) {
        return;
    }
    _subscriptions.push_back(_refs.onGameCompletedEvent.Subscribe([this] { OnGameCompleted(); }));
    _subscriptions.push_back(_refs.onGameLostEvent.Subscribe([this](bool anyMove) { OnGameLost(anyMove); }));
    _subscriptions.push_back(_refs.onGameReadyToBeInitializedEvent.Subscribe(
        [this](bool restored) { OnGameReadyToBeInitialized(restored); }));
}

void StatisticsManager::OnDisable() {
    _subscriptions.clear();
}

int StatisticsManager::TotalGamesWon() const {
    int total = 0;
    for (auto* stats : _refs.statsSuitVariables) {
        total += stats->Value().GamesWon;
    }
    return total;
}

int StatisticsManager::TotalGamesLost() const {
    int total = 0;
    for (auto* stats : _refs.statsSuitVariables) {
        total += stats->Value().GamesLost;
    }
    return total;
}

// The mode's number less one is the index, held within 0 to 3: mode 4 gives index 3, and a stored
// 0 falls back to the one-suit record instead of indexing before the array.
StatsVariable& StatisticsManager::StatsFor(GameModes gameMode) const {
    const int index = std::clamp(static_cast<int>(gameMode) - 1, 0, 3);
    return *_refs.statsSuitVariables[static_cast<std::size_t>(index)];
}

GameModes StatisticsManager::CurrentStatsMode() const {
    // Daily challenges are one-suit games and count as such.
    if (_refs.dailyChallengesManager.IsActive()) {
        return GameModes::OneSuit;
    }
    const int suits = std::clamp(static_cast<int>(_refs.gameModeVariable.Value()), 1, 4);
    return static_cast<GameModes>(suits);
}

void StatisticsManager::OnGameReadyToBeInitialized(bool isGameRestored) {
    if (_refs.gameManager.IsJourneyGame()) {
        return;
    }
    const int finished = TotalGamesWon() + TotalGamesLost();
    // The game about to begin is included: with 10 finished games this gives 11. A win or loss
    // raises both sides by one, so the next game recomputes the same 12 that the handler left.
    _refs.totalGamesPlayedVariable.SetValue(finished + 1);
    // Statistics from before the started counter was kept seed it once.
    if (_refs.totalGamesStartedVariable.Value() == 0 && finished > 0) {
        _refs.totalGamesStartedVariable.SetValue(isGameRestored ? finished + 1 : finished);
        return;
    }
    // Reopening a saved game is not another start.
    if (!isGameRestored) {
        _refs.totalGamesStartedVariable.SetValue(_refs.totalGamesStartedVariable.Value() + 1);
    }
}

// The record is picked inside the deferred call, so the mode, like the score, is read when that
// call runs.
void StatisticsManager::OnGameCompleted() {
    if (_refs.gameManager.IsJourneyGame()) {
        return;
    }
    // A frame later, so that the time bonus added by the scoring on the same notice is part of the best score.
    _refs.routines.CallAfter(0.0f, [this] { RecalculateStats(CurrentStats()); });
}

void StatisticsManager::RecalculateStats(StatsVariable& variable) {
    auto& stats = variable.Edit();
    stats.GamesWon += 1;
    if (_refs.movesDataVariable.Value().TotalUndosUsed <= 0) {
        stats.GamesWonWithoutUndo += 1;
    }
    // One running streak spans all numbers of suits, while the best is kept per record: a
    // four-suit win can store a streak of 5 that began with one-suit wins.
    const int streak = _refs.winStreakVariable.Value() + 1;
    _refs.winStreakVariable.SetValue(streak);
    stats.BestWinStreak = std::max(stats.BestWinStreak, streak);
    const int score = _refs.scoreVariable.Value();
    const int time = _refs.timeVariable.Value();
    const int moves = _refs.movesVariable.Value();
    if (stats.BestScore == 0 || score > stats.BestScore) {
        stats.BestScore = score;
    }
    // Without the test for 0 a first result could never be stored, since no time of, say, 310 is
    // below 0. The fewest moves need the same test.
    if (stats.ShortestTime == 0 || time < stats.ShortestTime) {
        stats.ShortestTime = time;
    }
    if (stats.FewestMoves == 0 || moves < stats.FewestMoves) {
        stats.FewestMoves = moves;
    }
    variable.ForceSerialize();
    _refs.totalGamesPlayedVariable.SetValue(_refs.totalGamesPlayedVariable.Value() + 1);
}

// A game left before any move counts as no loss and keeps the streak.
void StatisticsManager::OnGameLost(bool anyMoveCompleted) {
    if (!anyMoveCompleted || _refs.gameManager.IsJourneyGame()) {
        return;
    }
    _refs.winStreakVariable.SetValue(0);
    auto& current = CurrentStats();
    current.Edit().GamesLost += 1;
    current.ForceSerialize();
    _refs.totalGamesPlayedVariable.SetValue(_refs.totalGamesPlayedVariable.Value() + 1);
}

void StatisticsManager::Reset() {
    for (auto* stats : _refs.statsSuitVariables) {
        stats->SetValue(stats->DefaultValue());
        stats->ForceSerialize();
    }
    // Raised after the loop, so listeners find all four records already at their defaults.
    _refs.onStatsResetEvent.Invoke();
}

// Values of the game in play are answered first, whatever mode is passed; the rest come from that
// mode's record, and an unknown statistic gives an empty string.
std::string StatisticsManager::GetStatString(GameModes gameMode, Stats stat) const {
    switch (stat) {
        case Stats::CurrentScore:
            return std::to_string(_refs.scoreVariable.Value());
        case Stats::CurrentMoves:
            return std::to_string(_refs.movesVariable.Value());
        case Stats::CurrentTime:
            return Utils::FormatTime(static_cast<double>(_refs.timeVariable.Value()));
        default:
            break;
    }
    const StatsData& stats = StatsFor(gameMode).Value();
    switch (stat) {
        case Stats::BestScore:
            return std::to_string(stats.BestScore);
        case Stats::FewestMoves:
            return std::to_string(stats.FewestMoves);
        case Stats::GamesWon:
            return std::to_string(stats.GamesWon);
        case Stats::GamesWonWithoutUndo:
            return std::to_string(stats.GamesWonWithoutUndo);
        case Stats::GamesLost:
            return std::to_string(stats.GamesLost);
        case Stats::BestWinStreak:
            return std::to_string(stats.BestWinStreak);
        case Stats::ShortestTime:
            return Utils::FormatTime(static_cast<double>(stats.ShortestTime));
        case Stats::GamesWinRate:
            // Rounded to a whole percent: 2 wins in 3 games show as "67%", and no games as "0%".
            return std::to_string(static_cast<long>(std::lround(stats.GamesWinRate()))) + "%";
        default:
            return {};
    }
}

}  // namespace tenfold
