#include "solver/SolverState.h"

#include "solver/SolverLayouts.h"

#include <gtest/gtest.h>

namespace tenfold::solver {
namespace {

using test::Cards;
using test::Layout;

std::vector<SolverCard> Column(const SolverState& state, int column) {
    return {state.Cards(column), state.Cards(column) + state.Length(column)};
}

TEST(SolverStateTest, MoveTurnsUpTheUncoveredCardAndKeepsOtherColumns) {
    const SolverLayout layout = Layout(13, {"9h 4d | 7s 6s", "3c | 8h", "", "5d"});
    const SolverGame game = SolverGame::FromLayout(layout);
    const SolverState next = SolverState::FromLayout(layout).Apply({0, 2, 1}, game);
    EXPECT_EQ(Column(next, 0), Cards("9h 4d"));
    EXPECT_EQ(next.FaceDown(0), 1);
    EXPECT_EQ(Column(next, 1), Cards("3c 8h 7s 6s"));
    EXPECT_EQ(next.FaceDown(1), 1);
    EXPECT_EQ(Column(next, 3), Cards("5d"));
    EXPECT_EQ(next.CardsOnBoard(), 7);
}

TEST(SolverStateTest, DealPutsOneCardOnEachColumnEvenAnEmptyOne) {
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
    EXPECT_NE(first.Hash(true), SolverState::FromLayout(Layout(13, {"9h", "3c", "1s"})).Hash(true));
    // A face-down card more and a first card one lower must not cancel out.
    for (const bool interchangeable : {false, true}) {
        EXPECT_NE(SolverState::FromLayout(Layout(13, {"5s | 9h"})).Hash(interchangeable),
                  SolverState::FromLayout(Layout(13, {"4s 9h"})).Hash(interchangeable));
    }
}

}  // namespace
}  // namespace tenfold::solver
