/*
 * Checks which move the hints manager picks for a given board, and how the choice behind it treats
 * ties. The fixture tests lay out cards, sometimes play a move so that the history matters, then
 * ask for a general hint or for the best move of one tapped card. The plain tests at the end skip
 * the board: they build bare moves with given usefulness, sort them and look at which one is
 * taken.
 */
#include "RulesFixture.h"
#include "rules/UsefulnessSort.h"

namespace tenfold::test {
namespace {

class HintsTest : public RulesFixture {
protected:
    // Fills the columns not given with a king on a face-down card, which neither moves nor takes a card.
    static std::vector<std::string> Board(std::vector<std::string> columns) {
        // An empty string here asks for the filler, while in a plain Layout it leaves the column
        // empty. The filler matters because an empty column takes any card and would add moves to
        // the choice.
        columns.resize(10);
        for (auto& column : columns) {
            if (column.empty()) {
                column = "?Ad Kd";
            }
        }
        return columns;
    }
};

TEST_F(HintsTest, MoveThatCompletesARunScores1000AndIsChosen) {
    Layout({"?3d Ks Qs Js Ts 9s 8s 7s", "?Kd 6s 5s 4s 3s 2s As", "8h", "?4c Qd"});
    auto hint = hintsManager.GetNextMoveHint();
    ASSERT_TRUE(hint);
    EXPECT_EQ(hint->Usefulness, 1000);
    EXPECT_EQ(hint->FromColumnId(), 1);
    EXPECT_EQ(hint->ToColumnId(), 0);
}

TEST_F(HintsTest, CleanColumnsWithStockLeftFallBackToTheDeal) {
    // Board moves do exist, such as 6c onto 7h, yet the deal is expected: no column hides a
    // face-down card that a move could uncover.
    Layout({"8h 7h", "9s", "6c", "Kd"}, {"?2d ?3d ?4d ?5d"});
    auto hint = hintsManager.GetNextMoveHint();
    ASSERT_TRUE(hint);
    EXPECT_EQ(hint->FromLocation(), CardLocation::Stock);
    EXPECT_EQ(hint->CardIds().size(), 4u);
    EXPECT_EQ(hint->FromColumnId(), 0);
}

TEST_F(HintsTest, RepeatedMoveIsWorthlessToTheHintButNotToATap) {
    Layout(Board({"Kc 8d 7h", "Qh 8s"}));
    ASSERT_TRUE(hintsManager.GetNextMoveHint());
    movesManager.DoMoveToColumn(CardAt(0, 2), 1, MoveType::General);
    movesManager.DoMoveToColumn(CardAt(1, 2), 0, MoveType::General);
    // 7h has gone to 8s and back, so the cards lie as at the start and only the history differs.
    // The hint refuses to repeat the trip, while a tap still gives the move a positive usefulness.
    EXPECT_FALSE(hintsManager.GetNextMoveHint());
    auto tap = hintsManager.GetNextMoveForCard(CardAt(0, 2));
    ASSERT_TRUE(tap);
    EXPECT_EQ(tap->ToColumnId(), 1);
    EXPECT_GT(tap->Usefulness, 0);
}

TEST_F(HintsTest, HintAndTapPreferTheSameSuit) {
    Layout(Board({"?3d 7h", "", "8s", "", "", "", "8h"}));
    auto hint = hintsManager.GetNextMoveHint();
    ASSERT_TRUE(hint);
    EXPECT_EQ(hint->ToColumnId(), 6);
    auto tap = hintsManager.GetNextMoveForCard(CardAt(0, 1));
    ASSERT_TRUE(tap);
    EXPECT_EQ(tap->ToColumnId(), 6);
}

TEST_F(HintsTest, TapOnACardWithOnlyEmptyColumnsTakesTheFirstAfterItsOwn) {
    Layout({"Qh", "Jc", "", "3d", "", "Td", "9c", "Kd 6s", "4h", ""});
    // No face-up seven can take 6s, which leaves the empty columns 2, 4 and 9. The card lies in
    // column 7, so the first one after it is 9, not 2.
    auto tap = hintsManager.GetNextMoveForCard(CardAt(7, 1));
    ASSERT_TRUE(tap);
    EXPECT_EQ(tap->ToColumnId(), 9);
    EXPECT_EQ(hintsManager.GetPossibleMovesForCard(CardAt(7, 1), false, false).size(), 3u);
}

TEST_F(HintsTest, NothingUsefulAndNoStockMeansStuck) {
    Layout(Board({"?3c 7s", "?2c 6h"}));
    movesManager.DoMoveToColumn(CardAt(1, 1), 0, MoveType::General);
    EXPECT_FALSE(hintsManager.GetNextMoveHint());
    EXPECT_TRUE(movesManager.IsStuck());
    hintsManager.UseNextHint(false);
    EXPECT_EQ(popups.noMoves, 1);
}

TEST_F(HintsTest, HintButtonPerformsAndAnnouncesTheMove) {
    Layout(Board({"?3d 7h", "", "8h"}));
    std::vector<std::pair<bool, bool>> announced;
    const ScopedSubscription recording = onHintUsedEvent.Subscribe(
        [&announced](const Move&, bool performed, bool automatic) { announced.emplace_back(performed, automatic); });
    hintsManager.ShowAutoHint();
    hintsManager.UseNextHint(true);
    ASSERT_EQ(announced.size(), 2u);
    // The pairs hold performed, then automatic. Neither an automatic hint nor a performed one
    // raises TotalHintsUsed, which is why the count stays at 0 below.
    EXPECT_EQ(announced[0], std::make_pair(false, true));
    EXPECT_EQ(announced[1], std::make_pair(true, false));
    EXPECT_EQ(Column(2), "8h 7h");
    EXPECT_EQ(movesManager.TotalHintsUsed(), 0);
}

// Candidates are tagged by their destination column to see which one the choice lands on.
std::vector<Move> Candidates(const std::vector<int>& usefulness) {
    std::vector<Move> moves;
    for (std::size_t i = 0; i < usefulness.size(); ++i) {
        moves.emplace_back(MoveType::General, CardIdList{0}, CardLocation::Board, CardLocation::Board, 0,
                           static_cast<int>(i), 0, false);
        moves.back().Usefulness = usefulness[i];
    }
    return moves;
}

// The chosen pointer leads into the local list, so its column is read before the list goes away.
// Columns start at 0, which leaves -1 free to mean that nothing was chosen.
int Chosen(std::vector<int> usefulness) {
    auto moves = Candidates(usefulness);
    UsefulnessSort::Sort(moves);
    const Move* chosen = HintsManager::GetNextUsefulMove(moves);
    return chosen == nullptr ? -1 : chosen->ToColumnId();
}

// The results fit index n / 2 within the top group, in list order. For {3, 9, 1, 9, 9, 2} the
// nines sit at 1, 3 and 4, and 3 / 2 = 1 picks column 3. Four equal values give 4 / 2 = 2. A top
// value of 0 chooses nothing, as does an empty list.
TEST(UsefulnessChoiceTest, TiesPickTheMiddleOfTheTopGroup) {
    EXPECT_EQ(Chosen({5, 5}), 1);
    EXPECT_EQ(Chosen({5, 9}), 1);
    EXPECT_EQ(Chosen({7, 7, 7}), 1);
    EXPECT_EQ(Chosen({1, 7, 2, 7}), 3);
    EXPECT_EQ(Chosen({3, 9, 1, 9, 9, 2}), 3);
    EXPECT_EQ(Chosen({4, 4, 4, 4}), 2);
    EXPECT_EQ(Chosen({0, 0, 0}), -1);
    EXPECT_EQ(Chosen({}), -1);
}

TEST(UsefulnessChoiceTest, LongListsEndInDescendingOrder) {
    std::vector<int> usefulness;
    for (int i = 0; i < 300; ++i) {
        // The values run through 0, 4, 8, 1, 5 and so on, covering 0 to 10 every 11 steps, so 300
        // entries hold 27 or 28 of each. Only the descending order is checked, not the order among
        // equals.
        usefulness.push_back((i * 37) % 11);
    }
    auto moves = Candidates(usefulness);
    UsefulnessSort::Sort(moves);
    for (std::size_t i = 1; i < moves.size(); ++i) {
        ASSERT_GE(moves[i - 1].Usefulness, moves[i].Usefulness) << "at " << i;
    }
}

}  // namespace
}  // namespace tenfold::test
