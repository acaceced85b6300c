#pragma once

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "flow/GameManager.h"
#include "services/UIState.h"
#include "tenfold-tool/HeadlessGame.h"

namespace tenfold {

// No journey is played: the goal's resets are only counted.
struct JourneyFlowStandIn : IJourneyGameFlow {
    bool LevelEndEventSent() const override { return false; }
    void ResetGoal() override { ++resets; }
    bool IsJourneyGoalLimitCompleted(bool) const override { return true; }
    bool IsSavedJourneyEventAvailable() const override { return true; }
    int resets = 0;
};

// The game manager's starts of a daily challenge: counted, and passed on to a manager where a test has one.
struct DailyActivationStandIn : IDailyChallengeActivation {
    void ActivateChallenge() override {
        ++activations;
        if (passOn) {
            passOn();
        }
    }
    std::function<void()> passOn;
    int activations = 0;
};

// Interstitials that close at once, their placements kept in the order asked for.
struct InterstitialsStandIn : IInterstitialAds {
    void ShowInterstitialIfPossible(const std::string& placement, std::function<void()> onClose) override {
        placements.push_back(placement);
        onClose();
    }
    std::vector<std::string> placements;
};

// The game manager wired as the game wires it, over headless rules, with the UI states it moves between: the tests
// of flow and of the features above it (daily challenges, progression) build on it and step frames by hand. It
// lives with the tests of flow; the others include it as "flow/GameManagerRig.h".
struct GameManagerRig {
    HeadlessGame game;
    Dispatcher& dispatcher = game.dispatcher;
    Clock clock;
    UISystem ui;
    UIState gameState{ui, "game"};
    JourneyFlowStandIn journeyFlow;
    DailyActivationStandIn dailyActivation;
    InterstitialsStandIn interstitials;
    IntVariable score{dispatcher, "score"}, moves{dispatcher, "moves"}, time{dispatcher, "time"};
    DateTimeVariable latestWin{dispatcher, "latest_win_date"};
    IntVariable winsToday{dispatcher, "wins_today", 0}, bestScoreToday{dispatcher, "best_score_today", 0},
        fewestMovesToday{dispatcher, "fewest_moves_today", INT_MAX},
        fastestToday{dispatcher, "fastest_today", INT_MAX};
    GameTypeVariable gameType{dispatcher, "game_type"}, previousGameType{dispatcher, "previous_game_type"};
    BoolVariable paused{dispatcher, "game_paused", false};
    GameModeVariable activeMode{dispatcher, "active_mode", GameModes::OneSuit};
    GameModeVariable settingsMode{dispatcher, "settings_mode", GameModes::FourSuits};
    SimpleEvent onNewGameStarted, onDailyStarted, onRetry, onStartedPerformance;
    BoolEvent onGameLost;
    StringEvent journeyLost;
    InformationPopupEvent informationPopup;
    GameManager gameManager{{
        .scoreVariable = score,
        .movesVariable = moves,
        .timeVariable = time,
        .latestWinDateVariable = latestWin,
        .totalWinsTodayVariable = winsToday,
        .bestScoreTodayVariable = bestScoreToday,
        .fewestMovesTodayVariable = fewestMovesToday,
        .fastestWinTodayVariable = fastestToday,
        .gameTypeVariable = gameType,
        .previousGameTypeVariable = previousGameType,
        .gamePausedVariable = paused,
        .activeGameModeVariable = activeMode,
        .settingsGameModeVariable = settingsMode,
        .gameUnpausedStates = {&gameState},
        .gameState = gameState,
        .uiSystem = ui,
        .cardsManager = game.cardsManager,
        .movesManager = game.movesManager,
        .gameResultSimulator = game.simulation,
        .journeysGameplayLogic = game.journey,
        .journeyGameFlow = journeyFlow,
        .dailyChallenge = dailyActivation,
        .ads = interstitials,
        .routines = game.routines,
        .clock = clock,
        .onNewGameStartedEvent = onNewGameStarted,
        .onDailyChallengeGameStartedEvent = onDailyStarted,
        .onRetryGameEvent = onRetry,
        .onGameCompletedEvent = game.onGameCompletedEvent,
        .onMoveCompleted = game.onMoveCompletedEvent,
        .onGameLostEvent = onGameLost,
        .journeyGameLostEvent = journeyLost,
        .onGameStartedPerformanceEvent = onStartedPerformance,
        .onGameFinishedPerformanceEvent = game.onGameFinishedPerformanceEvent,
        .informationPopupEvent = informationPopup,
    }};
};

}  // namespace tenfold
