/*
 * Checks the solver's board representation: where each column's cards are read from, what Apply
 * does for a move and for a deal, when complete runs leave the board, and how the position hash is
 * put together. The tests build a state from a short text layout, mostly apply one move, and
 * compare columns and counters with written-out values. The last test instead runs through all
 * generated moves and rebuilds each hash from its column terms.
 */
#include "solver/SolverState.h"

#include "solver/MoveGenerator.h"
#include "solver/SolverLayouts.h"

#include <gtest/gtest.h>

namespace tenfold::solver {
namespace {

using test::Cards;
using test::Layout;

// Copies the column out, face-down cards included, so it can be compared with a card list after
// the state is gone.
std::vector<SolverCard> Column(const SolverState& state, int column) {
    return {state.Cards(column), state.Cards(column) + state.Length(column)};
}

TEST(SolverStateTest, MoveTurnsUpTheUncoveredCardAndKeepsOtherColumns) {
    const SolverLayout layout = Layout(13, {"9h 4d | 7s 6s", "3c | 8h", "", "5d"});
    const SolverGame game = SolverGame::FromLayout(layout);
    // The move reads from, index, to, and the index counts face-down cards as well: 9h and 4d are
    // 0 and 1, so index 2 lifts 7s together with 6s. With both gone, 4d turns up and the face-down
    // count drops from 2 to 1.
    const SolverState next = SolverState::FromLayout(layout).Apply({0, 2, 1}, game);
    EXPECT_EQ(Column(next, 0), Cards("9h 4d"));
    EXPECT_EQ(next.FaceDown(0), 1);
    EXPECT_EQ(Column(next, 1), Cards("3c 8h 7s 6s"));
    EXPECT_EQ(next.FaceDown(1), 1);
    EXPECT_EQ(Column(next, 3), Cards("5d"));
    EXPECT_EQ(next.CardsOnBoard(), 7);
}

// Each column's cards are found from the lengths before it, summed a word at a time: columns past the eighth, an
// empty one among them and a nearly full board must all be read where they are.
TEST(SolverStateTest, EveryColumnIsReadFromItsOwnPlace) {
    // The lengths are 20, 2, 0, 4, 17, 1, 6, 15, 2 and 14, so the ninth column starts after 65
    // cards and the tenth after 67. The eighth ends in a complete run from 13s to 1s and is still
    // expected whole, so building a state from a layout lifts nothing.
    const std::vector<std::string_view> columns = {
        "13s 12s 11s 10s 9s 8s 7s 6s 5s 4s 3s 2s 1s 13h 12h 11h 10h 9h 8h 7h", "6h 5h", "",
        "4h 3h 2h 1h", "13d 12d 11d 10d 9d 8d 7d 6d 5d 4d 3d 2d 1d 13c 12c 11c 10c", "9c", "8c 7c 6c 5c 4c 3c",
        "2c 1c 13s 12s 11s 10s 9s 8s 7s 6s 5s 4s 3s 2s 1s", "12c 11c", "13h 12h 11h 10h 9h 8h 7h 6h 5h 4h 3h 2h 1h 13d"};
    const SolverLayout layout = Layout(13, {columns[0], columns[1], columns[2], columns[3], columns[4], columns[5],
                                            columns[6], columns[7], columns[8], columns[9]});
    const SolverState state = SolverState::FromLayout(layout);
    int cards = 0;
    for (int c = 0; c < ColumnCount; ++c) {
        EXPECT_EQ(Column(state, c), Cards(columns[static_cast<std::size_t>(c)])) << "column " << c;
        cards += state.Length(c);
    }
    EXPECT_EQ(cards, 81);
    EXPECT_EQ(state.CardsOnBoard(), cards);
}

TEST(SolverStateTest, DealPutsOneCardOnEachColumnEvenAnEmptyOne) {
    // The first pile is dealt first. It has only three cards, so the fourth column stays empty.
    const SolverLayout layout = Layout(13, {"9h", "", "3c"}, {"1s 2s 3s", "4h 5h 6h 7h 8h 9h 10h 11h 12h 13h"});
    const SolverGame game = SolverGame::FromLayout(layout);
    const SolverState next = SolverState::FromLayout(layout).Apply(SolverMove::StockDeal(), game);
    EXPECT_EQ(Column(next, 0), Cards("9h 1s"));
    EXPECT_EQ(Column(next, 1), Cards("2s"));
    EXPECT_EQ(Column(next, 2), Cards("3c 3s"));
    EXPECT_EQ(next.Length(3), 0);
    EXPECT_EQ(next.DealsDone(), 1);
    EXPECT_FALSE(next.IsWon(game));
}

TEST(SolverStateTest, CompleteRunsLiftOffAfterMovesAndDeals) {
    struct Case {
        const char* name;
        SolverLayout layout;
        SolverMove move;
        int cardsLeft;
        int runsLifted;
    };
    // The first number is the run length, so in the first case 1s joins 3s 2s, the three lift off
    // and only 2h remains: one card, one run. In the last case 5h goes to an empty column, and 2s
    // 1s stays because its 2s is face down, which leaves all three cards.
    const Case cases[] = {
        {"move completes a run and turns up the card under it", Layout(3, {"2h | 3s 2s", "1s"}), {1, 0, 0}, 1, 1},
        {"a run of mixed suits stays", Layout(3, {"2h | 3s 2h", "1s"}), {1, 0, 0}, 4, 0},
        {"a deal completes runs in two columns", Layout(3, {"3s 2s", "3h 2h"}, {"1s 1h"}), SolverMove::StockDeal(), 0,
         2},
        {"a run whose King lies face down stays", Layout(2, {"2s | 1s", "5h"}), {1, 0, 2}, 3, 0},
    };
    for (const Case& c : cases) {
        const SolverGame game = SolverGame::FromLayout(c.layout);
        const SolverState next = SolverState::FromLayout(c.layout).Apply(c.move, game);
        EXPECT_EQ(next.CardsOnBoard(), c.cardsLeft) << c.name;
        EXPECT_EQ(next.RunsLifted(), c.runsLifted) << c.name;
    }
}

TEST(SolverStateTest, HashTellsColumnOrderApartOnlyWhileTheStockLasts) {
    const SolverLayout a = Layout(13, {"9h", "3c"});
    const SolverLayout b = Layout(13, {"3c", "9h"});
    const SolverState first = SolverState::FromLayout(a);
    const SolverState second = SolverState::FromLayout(b);
    EXPECT_NE(first.Hash(false), second.Hash(false));
    EXPECT_EQ(first.Hash(true), second.Hash(true));
    // Ignoring the order of columns must not hide their contents: one more column with 1s still
    // changes the hash.
    EXPECT_NE(first.Hash(true), SolverState::FromLayout(Layout(13, {"9h", "3c", "1s"})).Hash(true));
    // A face-down card more and a first card one lower must not cancel out.
    for (const bool interchangeable : {false, true}) {
        EXPECT_NE(SolverState::FromLayout(Layout(13, {"5s | 9h"})).Hash(interchangeable),
                  SolverState::FromLayout(Layout(13, {"4s 9h"})).Hash(interchangeable));
    }
}

// The search hashes a move's position from two new column terms; that holds only if a move leaves the other columns'
// terms as they were, lifts and turned cards included.
TEST(SolverStateTest, AMoveChangesTheHashTermsOfItsTwoColumnsOnly) {
    // In the first layout, moving 1s onto the fifth column completes a run of thirteen, which
    // lifts and turns up 2s. In the second, a run is one card long, so an Ace completes one as
    // soon as it turns up.
    const SolverLayout layouts[] = {
        Layout(13, {"9h 4d | 7s 6s", "3c | 8h", "", "5d", "2s | 13s 12s 11s 10s 9s 8s 7s 6s 5s 4s 3s 2s", "1s"},
               {"1h 2h"}),
        Layout(1, {"1s | 4h", "1h | 5s", "2c", "", "6d"}),
    };
    for (const SolverLayout& layout : layouts) {
        const SolverGame game = SolverGame::FromLayout(layout);
        const SolverState state = SolverState::FromLayout(layout);
        MoveGenerator::MoveList moves;
        const int count = MoveGenerator::Generate(state, game, MoveGenerator::Scope::All, moves);
        ASSERT_GT(count, 3);
        for (int i = 0; i < count; ++i) {
            const SolverState next = state.Apply(moves[i], game);
            for (const bool interchangeable : {false, true}) {
                // The full hash must equal the counts term plus the ten column terms, added as
                // unsigned 64-bit numbers that wrap on overflow. Addition ignores order, so
                // whether columns can be told apart has to be settled inside ColumnHash.
                std::uint64_t sum = next.CountsHash();
                for (int c = 0; c < ColumnCount; ++c) {
                    sum += next.ColumnHash(c, interchangeable);
                    // A deal can change every column, so only the sum is checked for it.
                    if (!moves[i].IsDeal() && c != moves[i].from && c != moves[i].to) {
                        EXPECT_EQ(next.ColumnHash(c, interchangeable), state.ColumnHash(c, interchangeable));
                    }
                }
                EXPECT_EQ(sum, next.Hash(interchangeable));
            }
        }
    }
}

}  // namespace
}  // namespace tenfold::solver
