/*
 * Takes the game manager through starting, abandoning, timing and winning games, and checks the
 * counters it writes and the events the fixture records. A start that would drop a game with moves
 * raises a popup, and the test answers it through Press. The loss and the new game are announced
 * within that answer, while the cleared counters are read a frame later. Wins and wand steps are
 * fed in by raising the events directly, with no animation or board behind them.
 */
#include "FlowFixture.h"

namespace tenfold {
namespace {

using GameManagerTest = FlowFixture;

TEST_F(GameManagerTest, AbandoningAGameWithMovesAsksFirstThenBooksTheLossAndClearsTheCounters) {
    PlayOneMove();
    score.SetValue(40);
    // Twenty-five frames of 0.1 s make 2.5 s, enough for the clock to have counted something that
    // the restart must clear.
    Frames(25);
    ASSERT_EQ(moves.Value(), 1);
    ASSERT_GT(time.Value(), 0);

    gameManager.StartGame(true, GameTypes::Regular, "new_game_clicked");
    ASSERT_EQ(popupTitles, (std::vector<std::string>{"new_game_confirmation_title"}));
    EXPECT_EQ(newGames, 0);
    Press(InformationPopupButton::Type::Accept);
    EXPECT_EQ(interstitials.placements, (std::vector<std::string>{"new_game_clicked"}));
    EXPECT_EQ(newGames, 1);
    EXPECT_EQ(losses, (std::vector<bool>{true}));
    Frames(1);
    EXPECT_EQ(moves.Value(), 0);
    EXPECT_EQ(time.Value(), 0);
    EXPECT_EQ(score.Value(), 0);
    EXPECT_FALSE(gameManager.IsTimerRunning());
    EXPECT_EQ(activeMode.Value(), GameModes::FourSuits) << "a regular game takes the settings' suits";
}

TEST_F(GameManagerTest, DecliningTheConfirmationKeepsTheGame) {
    PlayOneMove();
    bool backClicked = false;
    gameManager.StartGame(true, GameTypes::Regular, "new_game_clicked", [&] { backClicked = true; });
    // The popup's decline action runs the callback given to StartGame, and the move already made
    // stays counted.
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
    gameManager.StartGame(true, GameTypes::Regular, "new_game_clicked");
    EXPECT_TRUE(popupTitles.empty());
    EXPECT_EQ(newGames, 1);
    EXPECT_TRUE(losses.empty());
}

TEST_F(GameManagerTest, ARetryWithoutMovesBooksALossWithoutMoves) {
    // With the game already marked as canceled, the start goes through without a popup to answer.
    // The loss carries false because no move was made.
    gameManager.IsGameCanceled = true;
    gameManager.StartGame(false, GameTypes::Regular, "retry_game_clicked");
    EXPECT_EQ(losses, (std::vector<bool>{false}));
    EXPECT_EQ(journeyFlow.resets, 1);
}

TEST_F(GameManagerTest, TheClockStartsWithTheFirstMoveAndHoldsBehindOtherScreens) {
    Frames(30);
    EXPECT_EQ(time.Value(), 0) << "no clock before the first move";
    PlayOneMove();
    // Thirty frames of 0.1 s give the three seconds. The fifty spent behind the settings add
    // nothing, and the last twenty bring the total from 3 to 5.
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
    gameManager.IsGameCanceled = true;
    gameManager.StartGame(true, GameTypes::DailyChallenge, "daily_challenge_clicked");
    EXPECT_EQ(dailyActivation.activations, 1);
    Frames(1);
    // The settings hold FourSuits, so a start that took its suits from them, as a regular game
    // does, would fail here.
    EXPECT_EQ(activeMode.Value(), GameModes::OneSuit);
}

TEST_F(GameManagerTest, OneWandUseCountsOneMove) {
    const auto& cards = game.cardsManager.AvailableCards();
    // The search result is dereferenced at once, so the value asked for must be among the
    // available cards.
    auto idOf = [&](CardValue value) {
        return std::find_if(cards.begin(), cards.end(), [&](const auto& card) { return card->Value() == value; })
            ->get()
            ->ID();
    };
    // One wand use arrives as several single-card steps, here three. Counting every completed step
    // would give 3 instead of 1.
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
    // Each figure is worse than the day before: 200 points against 500, 150 moves against 120, 400
    // s against 300. Were the old bests still standing, none of these would replace them, and the
    // win count would read 2.
    score.SetValue(200);
    moves.SetValue(150);
    time.SetValue(400);
    game.onGameCompletedEvent.Invoke();
    Frames(1);
    EXPECT_EQ(winsToday.Value(), 1);
    EXPECT_EQ(bestScoreToday.Value(), 200);
    EXPECT_EQ(fewestMovesToday.Value(), 150);
    EXPECT_EQ(fastestToday.Value(), 400);
    // The win came at 8 o'clock, but the stored date is that day's midnight.
    EXPECT_EQ(latestWin.Value(), DateTime::FromCivil(2026, 12, 22));
}

}  // namespace
}  // namespace tenfold
