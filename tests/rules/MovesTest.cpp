/*
 * Plays moves, deals and undos on small layouts and on random games, and checks that undo brings
 * back the exact earlier position. The usual path is to take a snapshot, play, undo and compare
 * the two texts, which hold each card's place, face and whether it can be picked up. Other tests
 * cover the moves that must leave the cards alone, the count of hints and undos, and the test for
 * repeated moves.
 */
#include <random>

#include "RulesFixture.h"

namespace tenfold::test {
namespace {

class MovesTest : public RulesFixture {};

TEST_F(MovesTest, DealIsAllowedOntoAnEmptyColumnAndItsUndoRestoresThePile) {
    Layout({"Ks", "", "5h", "4h", "3h", "2h", "9d", "8d", "7d", "6d"},
           {"?Ac ?2c ?3c ?4c ?5c ?6c ?7c ?8c ?9c ?Tc", "?Jc"});
    const std::string before = Snapshot();
    int completed = 0;
    const ScopedSubscription counting = onMoveCompletedEvent.Subscribe([&completed](const Move&) { ++completed; });
    movesManager.UseCardsFromStock();
    EXPECT_EQ(Column(0), "Ks Ac");
    EXPECT_EQ(Column(1), "2c");
    EXPECT_EQ(cardsManager.GetNextStockPileIndex(), 1);
    movesManager.UndoLatestMove();
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(cardsManager.GetNextStockPileIndex(), 0);
    // The undo raises the move-completed event as well, so one deal and its undo count as two.
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(movesManager.TotalUndosUsed(), 1);
    EXPECT_FALSE(movesManager.HasMovesToUndo());
}

TEST_F(MovesTest, UndoOfAnUncoveringMoveTurnsTheCardDownAgain) {
    Layout({"?Td 7h", "8s"});
    movesManager.DoMoveToColumn(CardAt(0, 1), 1, MoveType::General);
    EXPECT_EQ(Column(0), "Td");
    EXPECT_TRUE(movesManager.CompletedMoves().back().ShouldOpenCard());
    movesManager.UndoLatestMove();
    EXPECT_EQ(Column(0), "?Td 7h");
    EXPECT_EQ(Column(1), "8s");
    // A reload must not turn 9h's like face up by mistake: Td is covered by 7h again, so it stays
    // down while 7h can still be picked up.
    cardsManager.ReloadColumn(0);
    EXPECT_EQ(Column(0), "?Td 7h");
    EXPECT_TRUE(CardAt(0, 1).IsInteractable());
}

TEST_F(MovesTest, UndoOfACompletedRunAlsoTakesBackTheMoveThatCompletedIt) {
    Layout({"?5d Ks Qs Js Ts 9s 8s 7s 6s 5s 4s 3s 2s", "?9h As"});
    const std::string before = Snapshot();
    movesManager.DoMoveToColumn(CardAt(1, 1), 0, MoveType::General);
    StepFrames(3);
    EXPECT_EQ(cardsManager.GetCardsInFoundationColumn(0).size(), 13u);
    EXPECT_EQ(Column(0), "5d");
    EXPECT_EQ(Column(1), "9h");
    movesManager.UndoLatestMove();
    EXPECT_EQ(Snapshot(), before);
    // Completing the run put two entries in the history, the ace's move and the lift. One undo
    // takes back both, since the position between them is one the player never had to act on, and
    // each counts.
    EXPECT_EQ(movesManager.TotalUndosUsed(), 2);
    EXPECT_FALSE(movesManager.HasMovesToUndo());
}

TEST_F(MovesTest, BackAndForthThenThreeUndosRestoreThePosition) {
    Layout({"?3c 6h", "7s", "7d"});
    const std::string before = Snapshot();
    movesManager.DoMoveToColumn(CardAt(0, 1), 1, MoveType::General);
    movesManager.DoMoveToColumn(CardAt(1, 1), 2, MoveType::General);
    movesManager.DoMoveToColumn(CardAt(2, 1), 1, MoveType::General);
    // Card 1 is 6h, as ids follow the layout text and 3c is 0. The third move took it from column
    // 2 to 1 on the board, while this one names the foundation as its destination, so the match
    // must not depend on that field.
    const Move again(MoveType::General, {1}, CardLocation::Board, CardLocation::Foundation, 2, 1, 7, false);
    EXPECT_TRUE(movesManager.IsMoveAlreadyCompleted(again));
    for (int i = 0; i < 3; ++i) {
        movesManager.UndoLatestMove();
    }
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(MovesTest, MovesWaitWhileDealtCardsAreFlying) {
    Layout({"?3c 6h", "7s"}, {"2d 5d"});
    movesManager.UseCardsFromStock();
    // The flag goes up only after the deal, so the deal itself is recorded as the one move. The
    // move and the undo asked for after it must leave the count at 1.
    board.dealInFlight = true;
    movesManager.DoMoveToColumn(CardAt(1, 1), 0, MoveType::General);
    movesManager.UndoLatestMove();
    EXPECT_EQ(movesManager.CompletedMoves().size(), 1u);
    EXPECT_TRUE(movesManager.ShouldWaitStockCardsAnimation());
}

TEST_F(MovesTest, MoveNamingMissingCardsOrPilesIsDropped) {
    Layout({"7s", "8h"}, {"2d"});
    const std::string before = Snapshot();
    movesManager.DoMove(Move(MoveType::General, {9}, CardLocation::Board, CardLocation::Board, 0, 1, 0, false), false);
    movesManager.DoMove(Move(MoveType::General, {0}, CardLocation::Board, CardLocation::Board, 0, 14, 0, false), false);
    // Written straight into the history, because DoMove would drop a move to a foundation that
    // does not exist. This way the undo itself meets the bad entry.
    movesDataVariable.Edit().CompletedMoves.push_back(
        Move(MoveType::General, {0}, CardLocation::Board, CardLocation::Foundation, 0, 40, 0, false));
    movesManager.UndoLatestMove();
    EXPECT_EQ(Snapshot(), before);
}

// Random legal play from real deals, then undo all the way: every card must be back as dealt.
TEST_F(MovesTest, RandomLegalSequencesUndoBackToTheDeal) {
    std::mt19937 chance(2024);
    for (int mode = 1; mode <= 4; ++mode) {
        for (int seed : {5, 77, -300}) {
            Deal(seed, static_cast<GameModes>(mode));
            const std::string dealt = Snapshot();
            for (int step = 0; step < 120; ++step) {
                auto movable = cardsManager.GetInteractableCards();
                std::vector<std::pair<Card*, int>> legal;
                for (Card* card : movable) {
                    for (int column = 0; column < 10; ++column) {
                        if (column != card->Column() && cardsManager.CanMoveCardToColumn(*card, column, false)) {
                            legal.emplace_back(card, column);
                        }
                    }
                }
                // Deals when nothing can move and otherwise about one time in eight, so stock
                // deals mix with column moves. The empty check comes first, which also keeps the
                // remainder by legal.size() below from dividing by zero.
                if (legal.empty() || chance() % 8 == 0) {
                    movesManager.UseCardsFromStock();
                    continue;
                }
                const auto& [card, column] = legal[chance() % legal.size()];
                movesManager.DoMoveToColumn(*card, column, MoveType::General);
                StepFrames(1);
            }
            ASSERT_GT(movesManager.CompletedMoves().size(), 50u);
            // Loops on the history rather than counting undos, because one undo can take back
            // several entries, as it does for a completed run.
            while (movesManager.HasMovesToUndo()) {
                movesManager.UndoLatestMove();
            }
            EXPECT_EQ(Snapshot(), dealt) << "mode " << mode << " seed " << seed;
        }
    }
}

TEST_F(MovesTest, LatestMoveCardsAndHintCounting) {
    Layout({"?3c 6h", "7s"});
    EXPECT_TRUE(movesManager.GetLatestMoveCards().empty());
    movesManager.DoMoveToColumn(CardAt(0, 1), 1, MoveType::General);
    ASSERT_EQ(movesManager.GetLatestMoveCards().size(), 1u);
    EXPECT_EQ(movesManager.GetLatestMoveCards().front()->Value(), CardValue::Six);
    const Move hint = movesManager.CompletedMoves().back();
    // The flags are performed and automatic. Of the three calls only the first, with both false,
    // adds to the count, so the total is 1.
    onHintUsedEvent.Invoke(hint, false, false);
    onHintUsedEvent.Invoke(hint, true, false);
    onHintUsedEvent.Invoke(hint, false, true);
    EXPECT_EQ(movesManager.TotalHintsUsed(), 1);
    onUndoClickedEvent.Invoke();
    EXPECT_FALSE(movesManager.HasMovesToUndo());
}

}  // namespace
}  // namespace tenfold::test
