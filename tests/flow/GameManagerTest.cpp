#include "flow/GameManager.h"

#include <gtest/gtest.h>

#include <climits>

#include "services/UIState.h"
#include "tenfold-tool/HeadlessGame.h"

namespace tenfold {
namespace {

struct NoJourneyFlow : IJourneyGameFlow {
    bool LevelEndEventSent() const override { return false; }
    void ResetGoal() override { ++resets; }
    bool IsJourneyGoalLimitCompleted(bool) const override { return true; }
    int resets = 0;
};

struct DailyActivation : IDailyChallengeActivation {
    void ActivateChallenge() override { ++activations; }
    int activations = 0;
};

struct NoAdverts : IInterstitialAdvertiser {
    void ShowInterstitialIfPossible(const std::string& placement, std::function<void()> onClose) override {
        placements.push_back(placement);
        onClose();
    }
    std::vector<std::string> placements;
};

class GameManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        manager.OnEnable();
        gameState.Activate();
        game.Deal(42, GameModes::OneSuit);
        informationPopup.Subscribe([this](const std::string& title, const std::string&, bool,
                                          const std::vector<InformationPopupButton>& buttons) {
            popupTitles.push_back(title);
            popupButtons = buttons;
        });
        onGameLost.Subscribe([this](bool anyMove) { losses.push_back(anyMove); });
        onNewGameStarted.Subscribe([this] { ++newGames; });
    }

    void Frames(int count, float step = 0.1f) {
        for (int i = 0; i < count; ++i) {
            game.dispatcher.Update();
            game.routines.Update(step);
        }
    }
    void PlayOneMove() {
        const auto hint = game.hintsManager.GetNextMoveHint();
        ASSERT_TRUE(hint);
        game.movesManager.DoMove(*hint, false);
    }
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
    GameManager manager{{score,
                         moves,
                         time,
                         latestWin,
                         winsToday,
                         bestScoreToday,
                         fewestMovesToday,
                         fastestToday,
                         gameType,
                         previousGameType,
                         paused,
                         activeMode,
                         settingsMode,
                         {&gameState},
                         gameState,
                         ui,
                         game.cardsManager,
                         game.movesManager,
                         game.simulation,
                         game.journey,
                         journeyFlow,
                         daily,
                         ads,
                         game.routines,
                         clock,
                         onNewGameStarted,
                         onDailyStarted,
                         onRetry,
                         game.onGameCompletedEvent,
                         game.onMoveCompletedEvent,
                         onGameLost,
                         journeyLost,
                         onStartedPerformance,
                         game.onGameFinishedPerformanceEvent,
                         informationPopup}};
    std::vector<std::string> popupTitles;
    std::vector<InformationPopupButton> popupButtons;
    std::vector<bool> losses;
    int newGames = 0;
};

TEST_F(GameManagerTest, AbandoningAGameWithMovesAsksFirstThenBooksTheLossAndClearsTheCounters) {
    PlayOneMove();
    score.SetValue(40);
    Frames(25);
    ASSERT_EQ(moves.Value(), 1);
    ASSERT_GT(time.Value(), 0);

    manager.StartGame(true, GameTypes::Regular, "new_game_clicked");
    ASSERT_EQ(popupTitles, (std::vector<std::string>{"new_game_confirmation_title"}));
    EXPECT_EQ(newGames, 0);
    Press(InformationPopupButton::Type::Accept);
    EXPECT_EQ(ads.placements, (std::vector<std::string>{"new_game_clicked"}));
    EXPECT_EQ(newGames, 1);
    EXPECT_EQ(losses, (std::vector<bool>{true}));
    Frames(1);
    EXPECT_EQ(moves.Value(), 0);
    EXPECT_EQ(time.Value(), 0);
    EXPECT_EQ(score.Value(), 0);
    EXPECT_FALSE(manager.IsTimerRunning());
    EXPECT_EQ(activeMode.Value(), GameModes::FourSuits) << "a regular game takes the settings' suits";
}

TEST_F(GameManagerTest, DecliningTheConfirmationKeepsTheGame) {
    PlayOneMove();
    bool backClicked = false;
    manager.StartGame(true, GameTypes::Regular, "new_game_clicked", [&] { backClicked = true; });
    Press(InformationPopupButton::Type::Decline);
    EXPECT_TRUE(backClicked);
    EXPECT_EQ(newGames, 0);
    EXPECT_TRUE(losses.empty());
    EXPECT_EQ(moves.Value(), 1);
}

TEST_F(GameManagerTest, AfterAWinTheNextGameStartsWithoutAskingAndBooksNoLoss) {
    game.PlayByHints();
    ASSERT_EQ(game.cardsManager.GetCountOfCardsInFoundation(), 104);
    game.onGameCompletedEvent.Invoke();
    manager.StartGame(true, GameTypes::Regular, "new_game_clicked");
    EXPECT_TRUE(popupTitles.empty());
    EXPECT_EQ(newGames, 1);
    EXPECT_TRUE(losses.empty());
}

TEST_F(GameManagerTest, ARetryWithoutMovesBooksALossWithoutMoves) {
    manager.IsGameCanceled = true;
    manager.StartGame(false, GameTypes::Regular, "retry_game_clicked");
    EXPECT_EQ(losses, (std::vector<bool>{false}));
    EXPECT_EQ(journeyFlow.resets, 1);
}

TEST_F(GameManagerTest, TheClockStartsWithTheFirstMoveAndHoldsBehindOtherScreens) {
    Frames(30);
    EXPECT_EQ(time.Value(), 0) << "no clock before the first move";
    PlayOneMove();
    Frames(30);
    EXPECT_EQ(time.Value(), 3);
    settingsState.Activate();
    Frames(50);
    EXPECT_TRUE(paused.Value());
    EXPECT_EQ(time.Value(), 3);
    gameState.Activate();
    Frames(20);
    EXPECT_EQ(time.Value(), 5) << "the second cut short by the pause counts on return, then one more";
}

TEST_F(GameManagerTest, DailyChallengesAndJourneysAreAlwaysOneSuit) {
    manager.IsGameCanceled = true;
    manager.StartGame(true, GameTypes::DailyChallenge, "daily_challenge_clicked");
    EXPECT_EQ(daily.activations, 1);
    Frames(1);
    EXPECT_EQ(activeMode.Value(), GameModes::OneSuit);
}

TEST_F(GameManagerTest, OneWandUseCountsOneMove) {
    const auto& cards = game.cardsManager.AvailableCards();
    auto idOf = [&](CardValue value) {
        return std::find_if(cards.begin(), cards.end(), [&](const auto& card) { return card->Value() == value; })
            ->get()
            ->ID();
    };
    for (CardValue value : {CardValue::King, CardValue::Queen, CardValue::Ace}) {
        Move wandStep(MoveType::MagicWand, CardIdList{idOf(value)}, CardLocation::Board, CardLocation::Foundation, 0,
                      0, 0, false);
        game.onMoveCompletedEvent.Invoke(wandStep);
    }
    EXPECT_EQ(moves.Value(), 1);
}

TEST_F(GameManagerTest, TheFirstWinOfANewDayResetsTodaysBestsBeforeCountingIt) {
    clock.Set(DateTime::FromCivil(2026, 12, 21, 22));
    score.SetValue(500);
    moves.SetValue(120);
    time.SetValue(300);
    game.onGameCompletedEvent.Invoke();
    Frames(1);
    EXPECT_EQ(winsToday.Value(), 1);
    EXPECT_EQ(fewestMovesToday.Value(), 120);

    clock.Set(DateTime::FromCivil(2026, 12, 22, 8));
    score.SetValue(200);
    moves.SetValue(150);
    time.SetValue(400);
    game.onGameCompletedEvent.Invoke();
    Frames(1);
    EXPECT_EQ(winsToday.Value(), 1);
    EXPECT_EQ(bestScoreToday.Value(), 200);
    EXPECT_EQ(fewestMovesToday.Value(), 150);
    EXPECT_EQ(fastestToday.Value(), 400);
    EXPECT_EQ(latestWin.Value(), DateTime::FromCivil(2026, 12, 22));
}

}  // namespace
}  // namespace tenfold
