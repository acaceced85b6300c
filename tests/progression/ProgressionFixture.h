#pragma once

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "flow/GameManager.h"
#include "framework/RemoteConfigSource.h"
#include "services/UIState.h"
#include "services/UIStatePopup.h"
#include "tenfold-tool/HeadlessGame.h"

namespace tenfold {

// Remote configuration by hand: a value by name, and a fetch when the test says.
struct RemoteConfigSourceStub : IRemoteConfigSource {
    std::optional<std::string> GetValue(const std::string& name) const override {
        const auto it = values.find(name);
        return it == values.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
    BoolEvent& OnFetch() override { return onFetch; }
    std::map<std::string, std::string> values;
    BoolEvent onFetch;
};

// Values that are kept nowhere.
struct NoStorage : IStoredValueRegistry {
    void Track(IStoredValue&) override {}
    void Untrack(IStoredValue&) override {}
};

struct ProgressionJourneyFlow : IJourneyGameFlow {
    bool LevelEndEventSent() const override { return false; }
    void ResetGoal() override {}
    bool IsJourneyGoalLimitCompleted(bool) const override { return true; }
    bool IsSavedJourneyEventAvailable() const override { return true; }
};

struct ProgressionDailyActivation : IDailyChallengeActivation {
    void ActivateChallenge() override {}
};

struct ProgressionAdverts : IInterstitialAds {
    void ShowInterstitialIfPossible(const std::string&, std::function<void()> onClose) override { onClose(); }
};

// A real game manager over headless rules, its UI states, and the log read back; frames are stepped by hand.
class ProgressionFixture : public ::testing::Test {
protected:
    ProgressionFixture() {
        previousSink = Log::SetSink([this](LogLevel, const std::string& line) { logged.push_back(line); });
        gameManager.OnEnable();
        gameState.Activate();
    }
    ~ProgressionFixture() override { Log::SetSink(previousSink); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            dispatcher.Update();
            game.routines.Update(0.1f);
        }
    }
    bool Logged(const std::string& part) const {
        for (const auto& line : logged) {
            if (line.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    HeadlessGame game;
    Dispatcher& dispatcher = game.dispatcher;
    Clock clock;
    UISystem ui;
    UIState gameState{ui, "game"};
    ProgressionJourneyFlow journeyFlow;
    ProgressionDailyActivation daily;
    ProgressionAdverts ads;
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
        .dailyChallenge = daily,
        .ads = ads,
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
    SimpleEvent onSystemsInitialized;
    std::vector<std::string> logged;
    Log::Sink previousSink;
};

}  // namespace tenfold
