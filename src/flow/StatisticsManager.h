#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/RoutineRunner.h"
#include "flow/Stats.h"
#include "flow/StatsData.h"
#include "framework/Events.h"
#include "framework/Variables.h"
#include "rules/GameModes.h"
#include "rules/IDailyChallengeState.h"
#include "rules/IGameSession.h"
#include "rules/MovesData.h"

namespace tenfold {

// Lifetime statistics per number of suits, updated when a game is won or abandoned, and the counters of games
// played and started that other features read.
class StatisticsManager {
public:
    struct Refs {
        IntVariable& scoreVariable;
        IntVariable& movesVariable;
        IntVariable& timeVariable;
        IntVariable& winStreakVariable;
        GameModeVariable& gameModeVariable;
        IDailyChallengeState& dailyChallengesManager;
        // The history of the game in play, for the undos it used.
        MovesDataVariable& movesDataVariable;
        IGameSession& gameManager;
        IntVariable& totalGamesPlayedVariable;
        IntVariable& totalGamesStartedVariable;
        // One suit first, four suits last.
        std::array<StatsVariable*, 4> statsSuitVariables;
        SimpleEvent& onGameCompletedEvent;
        BoolEvent& onGameLostEvent;
        SimpleEvent& onStatsResetEvent;
        BoolEvent& onGameReadyToBeInitializedEvent;
        RoutineRunner& routines;
    };

    explicit StatisticsManager(Refs refs) : _refs(refs) {}
    StatisticsManager(const StatisticsManager&) = delete;
    StatisticsManager& operator=(const StatisticsManager&) = delete;
    ~StatisticsManager() { OnDisable(); }

    void OnEnable();
    void OnDisable();

    std::string GetStatString(GameModes gameMode, Stats stat) const;
    void Reset();

    int TotalGamesWon() const;
    int TotalGamesLost() const;
    int TotalGamesStarted() const { return _refs.totalGamesStartedVariable.Value(); }
    // The number of suits whose statistics the game in play counts in.
    GameModes CurrentStatsMode() const;
    StatsVariable& CurrentStats() const { return StatsFor(CurrentStatsMode()); }

private:
    void OnGameReadyToBeInitialized(bool isGameRestored);
    void OnGameCompleted();
    void OnGameLost(bool anyMoveCompleted);
    void RecalculateStats(StatsVariable& stats);
    StatsVariable& StatsFor(GameModes gameMode) const;

    Refs _refs;
    std::vector<ScopedSubscription> _subscriptions;
};

}  // namespace tenfold
