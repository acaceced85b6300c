/*
 * Builds a whole game without a screen around the game manager, for the flow tests to step by
 * hand. The rules come from the headless game, while journeys, the daily challenge and adverts are
 * replaced by small fakes that record calls. SetUp enables the manager, shows the game screen and
 * deals; after that time passes only through Frames. Popups, losses and new games are recorded
 * through subscriptions, and Press answers the latest popup as a player would. Fixtures that add
 * members extend SetUp and call this one first.
 */
#pragma once

#include <gtest/gtest.h>

#include <climits>

#include "flow/GameManager.h"
#include "services/UIState.h"
#include "tenfold-tool/HeadlessGame.h"

namespace tenfold {

// Gives fixed answers, so no journey condition holds up a game start, and counts the goal resets
// for tests to check.
struct NoJourneyFlow : IJourneyGameFlow {
    bool LevelEndEventSent() const override { return false; }
    void ResetGoal() override { ++resets; }
    bool IsJourneyGoalLimitCompleted(bool) const override { return true; }
    bool IsSavedJourneyEventAvailable() const override { return true; }
    int resets = 0;
};

struct DailyActivation : IDailyChallengeActivation {
    void ActivateChallenge() override { ++activations; }
    int activations = 0;
};

// Closes the advert within the call that shows it, so the flow waiting behind it goes on at once
// and a test needs no extra frames.
struct NoAdverts : IInterstitialAds {
    void ShowInterstitialIfPossible(const std::string& placement, std::function<void()> onClose) override {
        placements.push_back(placement);
        onClose();
    }
    std::vector<std::string> placements;
};

// A game's rules, the game manager and the UI states it moves between, stepped by hand.
class FlowFixture : public ::testing::Test {
protected:
    // The manager is enabled before the game screen becomes current and the cards are dealt, so it
    // is in place for both. Each test starts from the same deal.
    void SetUp() override {
        manager.OnEnable();
        gameState.Activate();
        game.Deal(42, GameModes::OneSuit);
        subscriptions.push_back(informationPopup.Subscribe([this](const std::string& title, const std::string&, bool,
                                                                  const std::vector<InformationPopupButton>& buttons) {
            // Only the latest popup's buttons are kept, while the titles pile up, so a test can
            // also prove that no popup was shown.
            popupTitles.push_back(title);
            popupButtons = buttons;
        }));
        subscriptions.push_back(onGameLost.Subscribe([this](bool anyMove) { losses.push_back(anyMove); }));
        subscriptions.push_back(onNewGameStarted.Subscribe([this] { ++newGames; }));
    }

    // Each frame updates the dispatcher first, then moves the routines on by `step` seconds. With
    // the default step ten frames make one second, so Frames(25) is 2.5 seconds.
    void Frames(int count, float step = 0.1f) {
        for (int i = 0; i < count; ++i) {
            game.dispatcher.Update();
            game.routines.Update(step);
        }
    }
    // Takes the move from the hints, so it works on any deal that still offers one. Without a hint
    // the failure ends this helper only, not the test.
    void PlayOneMove() {
        const auto hint = game.hintsManager.GetNextMoveHint();
        ASSERT_TRUE(hint);
        game.movesManager.DoMove(*hint, false);
    }
    // Runs the action of the buttons of this type in the latest popup. If there is none, nothing
    // happens, and the test's own checks have to show it.
    void Press(InformationPopupButton::Type type) {
        for (const auto& button : popupButtons) {
            if (button.type == type) {
                button.action();
            }
        }
    }

    HeadlessGame game;
    Dispatcher& dispatcher = game.dispatcher;
    UISystem ui;
    UIState gameState{ui, "game"};
    UIState settingsState{ui, "settings"};
    Clock clock;
    NoJourneyFlow journeyFlow;
    DailyActivation daily;
    NoAdverts ads;
    IntVariable score{dispatcher, "score"}, moves{dispatcher, "moves"}, time{dispatcher, "time"};
    DateTimeVariable latestWin{dispatcher, "latest_win_date"};
    // Both lowest-wins records start at INT_MAX, so the first real result is below them. A start
    // at 0 could never be beaten.
    IntVariable winsToday{dispatcher, "wins_today", 0}, bestScoreToday{dispatcher, "best_score_today", 0},
        fewestMovesToday{dispatcher, "fewest_moves_today", INT_MAX},
        fastestToday{dispatcher, "fastest_today", INT_MAX};
    GameTypeVariable gameType{dispatcher, "game_type"}, previousGameType{dispatcher, "previous_game_type"};
    BoolVariable paused{dispatcher, "game_paused", false};
    // The active mode and the settings' mode differ on purpose: after a start the active one shows
    // whether it was taken from the settings.
    GameModeVariable activeMode{dispatcher, "active_mode", GameModes::OneSuit};
    GameModeVariable settingsMode{dispatcher, "settings_mode", GameModes::FourSuits};
    SimpleEvent onNewGameStarted, onDailyStarted, onRetry, onStartedPerformance;
    BoolEvent onGameLost;
    StringEvent journeyLost;
    InformationPopupEvent informationPopup;
    // Comes after everything it is wired to, because members are built in the order of their
    // declaration.
    GameManager manager{{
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
    std::vector<std::string> popupTitles;
    std::vector<InformationPopupButton> popupButtons;
    std::vector<bool> losses;
    int newGames = 0;
    // Last in the list and so destroyed first: the fixture's own subscriptions end before its
    // events and the records they write to.
    std::vector<ScopedSubscription> subscriptions;
};

}  // namespace tenfold
