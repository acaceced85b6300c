#include "solver/Solver.h"

#include "solver/BeamSearch.h"
#include "solver/MoveLegality.h"
#include "solver/SolverLayouts.h"
#include "solver/SolverState.h"

#include <gtest/gtest.h>

namespace tenfold::solver {
namespace {

using test::Layout;

// Plays the solution with the legality check of single moves; true when it ends with every card lifted.
bool PlaysToAWin(const SolverLayout& layout, const std::vector<SolverMove>& solution) {
    const SolverGame game = SolverGame::FromLayout(layout);
    SolverState state = SolverState::FromLayout(layout);
    for (const SolverMove move : solution) {
        if (!MoveLegality::IsLegal(state, move, game)) {
            return false;
        }
        state = state.Apply(move, game);
    }
    return state.IsWon(game);
}

TEST(SolverTest, WinsSmallDealsWithLegalSingleMoves) {
    const SolverLayout cases[] = {
        // Needs the deal, a compound move over the empty columns and runs built from both suits.
        Layout(4, {"4s 2h | 3h", "1h | 3s", "4h | 2s", "1s"}, {"1h 4s 2h 3s 4h 3h 2s 1s"}),
        Layout(3, {"3s 1h | 2c", "2s | 3h", "1c | 3c", "2h | 1s", "", "", "", "", "", ""}),
        // Everything lies face down under one card; nothing is left for the stock.
        Layout(2, {"2s 1s 2h | 1h"}),
    };
    for (const SolverLayout& layout : cases) {
        const SolverResult results[] = {Solver().Solve(layout), BeamSearch(layout, {}, 4, 10'000, std::nullopt).Run()};
        for (const SolverResult& result : results) {
            ASSERT_EQ(result.outcome, SolverOutcome::Won);
            EXPECT_TRUE(PlaysToAWin(layout, result.solution));
            EXPECT_GT(result.nodes, 0u);
        }
    }
}

TEST(SolverTest, ClaimsLostOnlyWhenEveryPositionWasSeen) {
    // Kings of a three-card deck on every column and the Aces under two of them: the twos can only change places.
    const SolverLayout stuck =
        Layout(3, {"1s | 3s", "3h", "3s", "3h", "3s", "3h", "3s", "3h", "3s", "1h | 3h"}, {"2h 2s 2h"});
    SolverSettings settings;
    EXPECT_EQ(Solver(settings).Solve(stuck).outcome, SolverOutcome::Lost);
    settings.nodeBudget = 1;
    EXPECT_EQ(Solver(settings).Solve(stuck).outcome, SolverOutcome::Unknown);
    // A beam gives positions up as it goes: running out of them proves nothing.
    const SolverResult beam = BeamSearch(stuck, {}, 4, 10'000, std::nullopt).Run();
    EXPECT_EQ(beam.outcome, SolverOutcome::Unknown);
    EXPECT_GT(beam.nodes, 0u);
    EXPECT_LT(beam.nodes, 10'000u);
    // With budget left after a beam, the best-first search still proves the deal lost.
    settings.nodeBudget = 1'000'000;
    settings.beams = {{.width = 4, .budget = settings.nodeBudget, .weights = {}}};
    EXPECT_EQ(Solver(settings).Solve(stuck).outcome, SolverOutcome::Lost);
}

TEST(SolverTest, TheClassicRuleLosesADealThatOnlyADealIntoAnEmptyColumnWins) {
    // The Ace must come from the stock, and the only column that could be filled first is the one the Two leaves.
    SolverLayout layout = Layout(2, {"2s", "", "", "", "", "", "", "", "", ""}, {"1s"});
    EXPECT_EQ(Solver().Solve(layout).outcome, SolverOutcome::Won);
    layout.classic = true;
    EXPECT_EQ(Solver().Solve(layout).outcome, SolverOutcome::Lost);
}

TEST(SolverTest, AWonPositionNeedsNoMove) {
    const SolverResult result = Solver().Solve(Layout(13, {}));
    EXPECT_EQ(result.outcome, SolverOutcome::Won);
    EXPECT_TRUE(result.solution.empty());
}

}  // namespace
}  // namespace tenfold::solver
