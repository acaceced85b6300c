/*
 * Checks the compact text form of a solution in both directions on one small layout: encoding
 * yields the expected text, decoding restores the same moves, and faulty or illegal text gives no
 * value.
 */
#include "solver/SolutionCode.h"

#include "solver/SolverLayouts.h"

#include <gtest/gtest.h>

namespace tenfold::solver {
namespace {

using test::Layout;

class SolutionCodeTest : public ::testing::Test {
protected:
    const SolverLayout layout = Layout(13, {"4c | 9s 8s 7h", "8d", "", "10s 9s"}, {"1s"});
    const SolverGame game = SolverGame::FromLayout(layout);
    const SolverState start = SolverState::FromLayout(layout);
};

TEST_F(SolutionCodeTest, NamesOnlyTheIndexThatTheColumnsDoNotImply) {
    // Moving 7h onto 8d needs just 01. Next, 8s leaves alone although 9s 8s could go whole, hence
    // 02(2). It returns as 20, the whole run follows as 02, and d is the deal.
    const std::vector<SolverMove> moves = {{0, 3, 1}, {0, 2, 2}, {2, 0, 0}, {0, 1, 2}, SolverMove::StockDeal()};
    const std::string code = SolutionCode::Encode(start, moves, game);
    EXPECT_EQ(code, "0102(2)2002d");
    EXPECT_EQ(SolutionCode::Decode(start, code, game), moves);
}

TEST_F(SolutionCodeTest, RejectsMalformedTextAndIllegalMoves) {
    for (const char* code : {"0", "0x", "01(", "01()", "01(3", "01(1234)", "00", "31", "dd", "01(0)"}) {
        EXPECT_FALSE(SolutionCode::Decode(start, code, game).has_value()) << code;
    }
    EXPECT_EQ(SolutionCode::Decode(start, "", game), std::vector<SolverMove>{});
}

}  // namespace
}  // namespace tenfold::solver
