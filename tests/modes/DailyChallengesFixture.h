#pragma once

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "flow/GameManager.h"
#include "modes/DailyChallengesManager.h"
#include "services/UIState.h"
#include "tenfold-tool/HeadlessGame.h"

namespace tenfold {

// The game manager starts a daily challenge through the manager, which is made after it.
struct ActivationHook : IDailyChallengeActivation {
    void ActivateChallenge() override { manager->ActivateChallenge(); }
    DailyChallengesManager* manager = nullptr;
};

struct JourneyFlowStandIn : IJourneyGameFlow {
    bool LevelEndEventSent() const override { return false; }
    void ResetGoal() override {}
    bool IsJourneyGoalLimitCompleted(bool) const override { return true; }
    bool IsSavedJourneyEventAvailable() const override { return true; }
};

struct AdvertsStandIn : IInterstitialAds {
    void ShowInterstitialIfPossible(const std::string&, std::function<void()> onClose) override { onClose(); }
};

// The daily challenges over a real game manager, on a clock fixed at 2024-03-15 10:30, stepped by hand.
class DailyChallengesFixture : public ::testing::Test {
protected:
    DailyChallengesFixture() {
        hook.manager = &manager;
        clock.Set(DateTime::FromCivil(2024, 3, 15, 10, 30));
        gameManager.OnEnable();
        gameState.Activate();
        subscriptions.push_back(onCompleted.Subscribe([this] { ++completions; }));
        subscriptions.push_back(informationPopup.Subscribe(
            [this](const std::string&, const std::string&, bool, const std::vector<InformationPopupButton>& buttons) {
                popupButtons = buttons;
            }));
        subscriptions.push_back(onDailyStarted.Subscribe([this] { ++dailyStarts; }));
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            dispatcher.Update();
            game.routines.Update(0.1f);
        }
    }
    void Enable() {
        manager.OnEnable();
        onSystemsInitialized.Invoke();
        Frames(1);
    }
    void Accept() {
        for (const auto& button : popupButtons) {
            if (button.type == InformationPopupButton::Type::Accept) {
                button.action();
            }
        }
    }
    static int SeedOf(int year, int month, int day) {
        DailyChallengeData data;
        data.SetDate(DateTime::FromCivil(year, month, day));
        return data.Seed(DateTime{});
    }

    HeadlessGame game;
    Dispatcher& dispatcher = game.dispatcher;
    Clock clock;
    UISystem ui;
    UIState gameState{ui, "game"};
    ActivationHook hook;
    JourneyFlowStandIn journeyFlow;
    AdvertsStandIn ads;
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
        .dailyChallenge = hook,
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

    DailyChallengeVariable record{dispatcher, "daily_challenge"};
    DateTimeVariable selectedDate{dispatcher, "calendar_selected_date"};
    ListVariable_String completed{dispatcher, "completed_daily_challenges"};
    DateTimeVariable lastPlayDay{dispatcher, "daily_challenge_last_play_day"};
    IntVariable playerLevel{dispatcher, "player_level", 1};
    BoolVariable unlocked{dispatcher, "daily_challenge_unlocked", false};
    IntVariable unlockLevel{dispatcher, "daily_challenge_unlock_level", 3};
    SimpleEvent onSystemsInitialized, onCompleted;
    DateTimeEvent onDateChanged;
    DailyChallengesManager manager{{
        .dailyChallengeVariable = record,
        .calendarSelectedDateVariable = selectedDate,
        .completedDailyChallengesVariable = completed,
        .lastPlayDayVariable = lastPlayDay,
        .playerLevelVariable = playerLevel,
        .dailyChallengeUnlockedVariable = unlocked,
        .dailyChallengeUnlockLevelConfig = unlockLevel,
        .gameManager = gameManager,
        .clock = clock,
        .onSystemsInitialized = onSystemsInitialized,
        .onNewGameStartedEvent = onNewGameStarted,
        .onDailyChallengeGameCompletedEvent = onCompleted,
        .onDateChangedEvent = onDateChanged,
    }};

    std::vector<InformationPopupButton> popupButtons;
    int completions = 0;
    int dailyStarts = 0;
    std::vector<ScopedSubscription> subscriptions;
};

}  // namespace tenfold
