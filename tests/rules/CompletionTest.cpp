/*
 * Follows what happens after a move or a deal: finished runs are lifted to the foundations, the
 * game ends, or the player is told that no moves are left. The fixture listens to the events and
 * records them, while the tests drive time by hand with StepFrames. Lifting happens within the
 * move itself, but the end of the game and the popup come some frames later, so a test that
 * expects them has to step far enough. The developer shortcut is the exception and needs no
 * frames.
 */
#include "RulesFixture.h"

namespace tenfold::test {
namespace {

class CompletionTest : public RulesFixture {
protected:
    CompletionTest() {
        subscriptions.push_back(onSeriesPlacedEvent.Subscribe(
            [this](int foundation, bool byWand) { placed.emplace_back(foundation, byWand); }));
        subscriptions.push_back(onGameCompletedEvent.Subscribe([this] { ++gamesCompleted; }));
        subscriptions.push_back(onBoardRefreshedEvent.Subscribe([this] { ++boardRefreshes; }));
    }

    std::vector<std::pair<int, bool>> placed;
    int gamesCompleted = 0;
    int boardRefreshes = 0;
    // Declared last so that it is destroyed first: the handlers write to the members above and
    // must be detached before those go.
    std::vector<ScopedSubscription> subscriptions;
};

TEST_F(CompletionTest, RunOnAFaceDownCardGoesToTheNextFoundationAndUncoversIt) {
    Layout({"?9d Ks Qs Js Ts 9s 8s 7s 6s 5s 4s 3s 2s", "As", "?5c 3h"}, {}, {kHearts});
    // The ace completes the spades in column 0. Foundation 0 already holds hearts, so the run goes
    // to foundation 1.
    movesManager.DoMoveToColumn(CardAt(1, 0), 0, MoveType::General);
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(placed[0], std::make_pair(1, false));
    const Move& lift = movesManager.CompletedMoves().back();
    EXPECT_EQ(lift.ToLocation(), CardLocation::Foundation);
    EXPECT_EQ(lift.ToColumnId(), 1);
    // The lift exposes the face-down 9d, and the move records that it turned the card up.
    EXPECT_TRUE(lift.ShouldOpenCard());
    EXPECT_EQ(Column(0), "9d");
    EXPECT_TRUE(CardAt(0, 0).IsInteractable());
    EXPECT_EQ(cardsManager.GetCardsInFoundationColumn(1).back()->Value(), CardValue::Ace);
}

TEST_F(CompletionTest, RunBrokenByAnotherSuitStays) {
    Layout({"Ks Qh Js Ts 9s 8s 7s 6s 5s 4s 3s 2s", "As"});
    movesManager.DoMoveToColumn(CardAt(1, 0), 0, MoveType::General);
    // Gives a delayed lift time to show itself before the board is checked.
    StepFrames(3);
    EXPECT_TRUE(placed.empty());
    EXPECT_EQ(cardsManager.GetCountOfCardsInColumn(0), 13);
}

TEST_F(CompletionTest, TwoRunsLiftLowerColumnFirstAndTheGameEndsOnce) {
    // The hearts in column 1 are complete from the start, but Layout lifts nothing; they wait for
    // the next move. Six full foundations leave just 6 and 7 free.
    Layout({"Ks Qs Js Ts 9s 8s 7s 6s 5s 4s 3s 2s", kHearts, "As"}, {},
           {kSpades, kHearts, kSpades, kHearts, kSpades, kHearts});
    movesManager.DoMoveToColumn(CardAt(2, 0), 0, MoveType::General);
    // The second lift happens inside the first one's move, so its announcement comes first.
    ASSERT_EQ(placed.size(), 2u);
    EXPECT_EQ(placed[0], std::make_pair(7, false));
    EXPECT_EQ(placed[1], std::make_pair(6, false));
    const auto& history = movesManager.CompletedMoves();
    // The history keeps the order of play, unlike the announcements: the player's move, then the
    // lift from column 0, then the one from column 1.
    ASSERT_EQ(history.size(), 3u);
    EXPECT_EQ(history[1].FromColumnId(), 0);
    EXPECT_EQ(history[2].FromColumnId(), 1);
    EXPECT_EQ(cardsManager.GetCardsInFoundationColumn(6).front()->Suit(), CardSuit::Spade);
    StepFrames(9);
    EXPECT_EQ(gamesCompleted, 0);
    StepFrames(30);
    EXPECT_EQ(gamesCompleted, 1);
    EXPECT_GE(session.timerStops, 1);
}

TEST_F(CompletionTest, DealThatLiftsTheLastRunStillEndsTheGame) {
    // The last ace comes from the stock, so the run is completed by a deal and not by a move of
    // the player.
    Layout({"Ks Qs Js Ts 9s 8s 7s 6s 5s 4s 3s 2s"}, {"?As"},
           {kSpades, kHearts, kSpades, kHearts, kSpades, kHearts, kSpades});
    movesManager.UseCardsFromStock();
    StepFrames(40);
    EXPECT_EQ(placed.size(), 1u);
    EXPECT_EQ(gamesCompleted, 1);
}

TEST_F(CompletionTest, EndOfGameWaitsForAnimationsAndRecordsTheDailyChallenge) {
    dailyChallenge.active = true;
    Layout({"Ks Qs Js Ts 9s 8s 7s 6s 5s 4s 3s 2s", "As"}, {},
           {kSpades, kHearts, kSpades, kHearts, kSpades, kHearts, kSpades});
    // Stands in for a running animation; while it is registered, no number of frames may end the
    // game.
    animationsProcessesVariable.AddProcess("move_to_foundation_animation");
    movesManager.DoMoveToColumn(CardAt(1, 0), 0, MoveType::General);
    StepFrames(40);
    EXPECT_EQ(gamesCompleted, 0);
    animationsProcessesVariable.RemoveProcess("move_to_foundation_animation");
    StepFrames(40);
    EXPECT_EQ(gamesCompleted, 1);
    EXPECT_EQ(dailyChallenge.completions, 1);
}

TEST_F(CompletionTest, StuckBoardOpensTheNoMovesPopupAfterHalfASecond) {
    Layout({"?3c 7s", "?2c 6h", "?Ad Kd", "?Ad Kd", "?Ad Kd", "?Ad Kd", "?Ad Kd", "?Ad Kd", "?Ad Kd", "?Ad Kd"});
    EXPECT_FALSE(movesManager.IsStuck());
    // 6h on 7s was the only move. It uncovers 2c, and now no open three, no open seven and no
    // empty column is left to take 2c, 6h or a king.
    movesManager.DoMoveToColumn(CardAt(1, 1), 0, MoveType::General);
    EXPECT_TRUE(movesManager.IsStuck());
    // Four frames stay short of the delay and six go past it.
    StepFrames(4);
    EXPECT_EQ(popups.noMoves, 0);
    StepFrames(2);
    EXPECT_EQ(popups.noMoves, 1);
    EXPECT_EQ(boardRefreshes, 1);
}

TEST_F(CompletionTest, AutocompletePlaysHintsAndASecondPressStopsIt) {
    Layout({"Ks Qs Js Ts 9s 8s 7s", "6s 5s 4s 3s", "2s As", "Kh", "Qh"});
    onAutocompleteClickedEvent.Invoke();
    // The first hint is played within the click itself, so one move is there before any frame has
    // passed.
    EXPECT_EQ(movesManager.CompletedMoves().size(), 1u);
    EXPECT_TRUE(movesManager.IsProcessingAutocomplete());
    onAutocompleteClickedEvent.Invoke();
    // Long enough for more hints to be played if the second press had not stopped them.
    StepFrames(20);
    EXPECT_EQ(movesManager.CompletedMoves().size(), 1u);
    EXPECT_FALSE(movesManager.IsProcessingAutocomplete());
    int done = 0;
    movesManager.AutocompleteGame(2147483647, [&done] { ++done; });
    StepFrames(40);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(placed.size(), 1u);
    // The red king and queen are joined too, so autocompletion goes on after the spades have been
    // lifted.
    EXPECT_EQ(Column(3), "Kh Qh");
}

TEST_F(CompletionTest, DeveloperShortcutWinsAtOnce) {
    Deal(1, GameModes::FourSuits);
    movesManager.Debug_CompleteGame();
    EXPECT_FALSE(cardsManager.HasUncompletedCards());
    EXPECT_TRUE(debugWinJourneyGameVariable.Value());
    EXPECT_EQ(gamesCompleted, 1);
}

TEST_F(CompletionTest, JourneyLevelEndsWhenItsGoalIsReached) {
    session.journey = true;
    Layout({"?4c 9h", "8d", "Kc 7s"});
    movesManager.DoMoveToColumn(CardAt(2, 1), 1, MoveType::General);
    // Set only after the first move. Cards are still on the board at the end, so it is the
    // journey's goal that finishes the game, not full foundations.
    journey.finished = true;
    journey.won = true;
    movesManager.DoMoveToColumn(CardAt(1, 1), 0, MoveType::General);
    StepFrames(40);
    EXPECT_EQ(gamesCompleted, 1);
    EXPECT_EQ(journey.completions, 1);
}

}  // namespace
}  // namespace tenfold::test
