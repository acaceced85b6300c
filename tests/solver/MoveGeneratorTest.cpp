#include "solver/MoveGenerator.h"

#include "solver/MoveLegality.h"
#include "solver/SolverLayouts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace tenfold::solver {
namespace {

using test::Layout;

std::vector<SolverMove> Moves(const SolverLayout& layout, MoveGenerator::Scope scope) {
    MoveGenerator::MoveList list;
    const int count =
        MoveGenerator::Generate(SolverState::FromLayout(layout), SolverGame::FromLayout(layout), scope, list);
    return {list.begin(), list.begin() + count};
}

bool Has(const std::vector<SolverMove>& moves, SolverMove move) {
    return std::find(moves.begin(), moves.end(), move) != moves.end();
}

// Ten non-empty columns, so that no move into an empty column muddies the cases.
TEST(MoveGeneratorTest, SingleMovesFollowThePickUpRuleAndTheValueRule) {
    const SolverLayout layout =
        Layout(13, {"4c | 9s 8s 7h", "8d", "9d", "10s 9s", "2c", "2c", "2c", "2c", "2c", "2c"}, {"1s"});
    const auto moves = Moves(layout, MoveGenerator::Scope::All);
    EXPECT_TRUE(Has(moves, {0, 3, 1}));   // 7h on 8d
    EXPECT_TRUE(Has(moves, {1, 0, 2}));   // 8d on 9d
    EXPECT_TRUE(Has(moves, {1, 0, 3}));   // 8d on 9s
    EXPECT_FALSE(Has(moves, {3, 1, 2}));  // 9s does not fit on 9d
    EXPECT_FALSE(Has(moves, {0, 1, 3}));  // 9s 8s 7h is no run of one suit
    EXPECT_TRUE(Has(moves, SolverMove::StockDeal()));
    const SolverState state = SolverState::FromLayout(layout);
    const SolverGame game = SolverGame::FromLayout(layout);
    for (const SolverMove move : moves) {
        EXPECT_TRUE(MoveLegality::IsLegal(state, move, game));
    }
}

TEST(MoveGeneratorTest, EmptyColumnsTakeEverySplitOfTheRunButFocusedOnlyTheWholeRunIntoTheFirst) {
    const SolverLayout layout =
        Layout(13, {"5h | 9s 8s 7s", "", "", "1c", "1c", "1c", "1c", "1c", "1c", "1c"}, {"1s"});
    const auto all = Moves(layout, MoveGenerator::Scope::All);
    for (const int to : {1, 2}) {
        for (const int index : {1, 2, 3}) {
            EXPECT_TRUE(Has(all, {0, static_cast<std::uint8_t>(index), static_cast<std::uint8_t>(to)}));
        }
    }
    const auto focused = Moves(layout, MoveGenerator::Scope::Focused);
    EXPECT_TRUE(Has(focused, {0, 1, 1}));
    EXPECT_FALSE(Has(focused, {0, 2, 1}));
    EXPECT_FALSE(Has(focused, {0, 1, 2}));
}

TEST(MoveGeneratorTest, CompoundMovesNeedTwiceTheRunsPerSpareEmptyColumn) {
    // 9s 8h 7c 6d: four runs of one card. One empty column carries two runs on to a card, two carry four.
    const char* tail = "3d | 9s 8h 7c 6d";
    struct Case {
        SolverLayout layout;
        SolverMove move;
        bool offered;
    };
    const SolverLayout oneEmpty = Layout(13, {tail, "8d", "", "10d", "1c", "1c", "1c", "1c", "1c", "1c"});
    const SolverLayout twoEmpty = Layout(13, {tail, "8d", "", "", "10d", "1c", "1c", "1c", "1c", "1c"});
    const Case cases[] = {
        {oneEmpty, {0, 3, 1}, true},   // 7c 6d on 8d
        {oneEmpty, {0, 1, 3}, false},  // all four on 10d
        {oneEmpty, {0, 3, 2}, false},  // 7c 6d into the empty column itself
        {twoEmpty, {0, 1, 4}, true},
        {twoEmpty, {0, 3, 2}, true},
        {twoEmpty, {0, 2, 2}, false},  // three runs into an empty column with one to spare
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Has(Moves(c.layout, MoveGenerator::Scope::Focused), c.move), c.offered)
            << int(c.move.from) << "," << int(c.move.index) << "," << int(c.move.to);
    }
}

TEST(MoveGeneratorTest, WithTheStockEmptyEmptyColumnsAreAlike) {
    const auto moves = Moves(Layout(13, {"4c | 9s", "", "", "9s 8s"}), MoveGenerator::Scope::All);
    EXPECT_TRUE(Has(moves, {0, 1, 1}));
    EXPECT_FALSE(Has(moves, {0, 1, 2}));
    EXPECT_FALSE(Has(moves, {3, 0, 1}));  // a whole column into an empty one changes nothing
    EXPECT_TRUE(Has(moves, {3, 1, 1}));
    EXPECT_FALSE(Has(moves, SolverMove::StockDeal()));
}

// The game deals whatever the board holds; the classic rule wants every column filled first.
TEST(MoveGeneratorTest, TheClassicRuleOffersNoDealWhileAColumnIsEmpty) {
    struct Case {
        const char* name;
        SolverLayout layout;
        bool classic;
        bool dealOffered;
    };
    const auto withEmptyColumn = [] { return Layout(13, {"4c | 9s", "", "5h"}, {"1s 2s 3s"}); };
    const auto filled = [] { return Layout(13, {"4c", "5c", "6c", "7c", "8c", "9c", "1c", "2c", "3c", "4c"}, {"1s"}); };
    Case cases[] = {
        {"game rule, an empty column", withEmptyColumn(), false, true},
        {"classic rule, an empty column", withEmptyColumn(), true, false},
        {"classic rule, every column filled", filled(), true, true},
    };
    for (Case& c : cases) {
        c.layout.classic = c.classic;
        const SolverState state = SolverState::FromLayout(c.layout);
        const SolverGame game = SolverGame::FromLayout(c.layout);
        EXPECT_EQ(Has(Moves(c.layout, MoveGenerator::Scope::All), SolverMove::StockDeal()), c.dealOffered) << c.name;
        EXPECT_EQ(MoveLegality::IsLegal(state, SolverMove::StockDeal(), game), c.dealOffered) << c.name;
    }
}

}  // namespace
}  // namespace tenfold::solver
