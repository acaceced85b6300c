#include "solver/DealLayout.h"
#include "solver/DealSolver.h"
#include "solver/SolutionReplay.h"
#include "solver/SolverState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

namespace tenfold::solver {
namespace {

// Returns the game it was given, so that a deal can be written inside a call. The caller keeps
// ownership and the game must outlive the result.
HeadlessGame& Dealt(HeadlessGame& game, int seed, GameModes mode, int valuesPerSuit) {
    game.Deal(seed, mode, valuesPerSuit);
    game.cardsManager.ReloadAllColumns();
    return game;
}

TEST(DealSolutionTest, LayoutOfADealIsTheGamesBoardAndStock) {
    HeadlessGame game;
    const SolverLayout layout = DealLayout(Dealt(game, 42, GameModes::TwoSuits, 13).cardsManager);
    ASSERT_EQ(layout.stock.size(), 5u);
    for (int c = 0; c < ColumnCount; ++c) {
        const auto& cards = game.cardsManager.GetCardsInColumn(c);
        ASSERT_EQ(layout.columns[c].cards.size(), cards.size());
        // Only the last card of each column is face up after a deal, so a column of six has five
        // face down.
        EXPECT_EQ(layout.columns[c].faceDown, static_cast<int>(cards.size()) - 1);
        EXPECT_EQ(layout.columns[c].cards.back(), ToSolverCard(*cards.back()));
        // The last stock pile is compared card by card, which also pins the order of piles and of
        // the cards within a pile.
        EXPECT_EQ(layout.stock[4][c], ToSolverCard(*game.cardsManager.GetCardsInStockColumn(4)[c]));
    }
}

// Plays the solution on a copy of the solver's own positions and checks that no deal finds an empty column.
void ExpectEveryDealOnFilledColumns(const HeadlessGame& game, const std::vector<SolverMove>& solution) {
    const SolverLayout layout = DealLayout(game.cardsManager);
    const SolverGame rules = SolverGame::FromLayout(layout);
    SolverState state = SolverState::FromLayout(layout);
    for (const SolverMove move : solution) {
        if (move.IsDeal()) {
            // Checked before the move is applied, because the deal itself puts cards on the
            // columns and would hide an empty one.
            EXPECT_FALSE(state.HasEmptyColumn());
        }
        state = state.Apply(move, rules);
    }
}

struct ReplayCase {
    int seed;
    GameModes mode;
    int values;
    bool classic;
};

// Replays a solution of the case's deal through the game's own MovesManager and expects it to win.
void ExpectWinWhenReplayed(const ReplayCase& c, const SolverResult& result) {
    ASSERT_EQ(result.outcome, SolverOutcome::Won) << c.seed;
    HeadlessGame game;
    Dealt(game, c.seed, c.mode, c.values);
    if (c.classic) {
        ExpectEveryDealOnFilledColumns(game, result.solution);
    }
    const ReplayResult replay = ReplaySolution(game, result.solution);
    EXPECT_EQ(replay.outcome, ReplayOutcome::Won) << c.seed;
    EXPECT_EQ(replay.moves, static_cast<int>(result.solution.size()));
}

// Every solution the solver finds must win when the game's own MovesManager plays it.
TEST(DealSolutionTest, SolutionsWinWhenReplayedThroughTheRules) {
    const ReplayCase cases[] = {
        {1, GameModes::OneSuit, 13, false},   {-5, GameModes::OneSuit, 13, false}, {7, GameModes::TwoSuits, 13, false},
        {3, GameModes::OneSuit, 1, false},    {4, GameModes::OneSuit, 6, false},   {5, GameModes::OneSuit, 7, false},
        {25, GameModes::ThreeSuits, 13, false}, {26, GameModes::FourSuits, 13, false},
        {1, GameModes::OneSuit, 13, true},      {7, GameModes::TwoSuits, 13, true},
        {25, GameModes::ThreeSuits, 13, true},  {26, GameModes::FourSuits, 13, true},
        // On the classic rule this one-suit deal was lost in positions rich in empty columns that no deal could follow.
        {500001, GameModes::OneSuit, 13, true},
    };
    for (const ReplayCase& c : cases) {
        ExpectWinWhenReplayed(c, SolveDeal(c.seed, c.mode, c.values, {.budget = 450'000, .classic = c.classic}).result);
    }
}

// The beam search finds its solutions its own way; they too must win in the game, under either rule.
TEST(DealSolutionTest, BeamSolutionsWinWhenReplayedThroughTheRules) {
    const ReplayCase cases[] = {
        {1, GameModes::OneSuit, 13, false},    {7, GameModes::TwoSuits, 13, false},
        {25, GameModes::ThreeSuits, 13, false}, {27, GameModes::FourSuits, 13, false},
        {8, GameModes::TwoSuits, 13, true},     {27, GameModes::FourSuits, 13, true},
    };
    for (const ReplayCase& c : cases) {
        HeadlessGame game;
        SolverLayout layout = DealLayout(Dealt(game, c.seed, c.mode, c.values).cardsManager);
        layout.classic = c.classic;
        SolverSettings settings;
        settings.nodeBudget = 100'000;
        settings.beams = {{.width = 100, .budget = settings.nodeBudget, .weights = EvaluatorWeights::SuitsFirst()[0]}};
        ExpectWinWhenReplayed(c, Solver(settings).Solve(layout));
    }
}

// The beams widen from a narrow first one and together spend no more than their share of the budget, leaving too
// little for another beam; with one suit half the budget stays with the best-first searches.
TEST(DealSolutionTest, BeamsWidenWithinTheirShareOfTheBudget) {
    struct BudgetCase {
        GameModes mode;
        std::uint64_t budget;
        std::uint64_t beamShare;
    };
    const BudgetCase cases[] = {
        {GameModes::FourSuits, 0, 800'000},        {GameModes::ThreeSuits, 0, 800'000},
        {GameModes::TwoSuits, 0, 800'000},         {GameModes::OneSuit, 0, 150'000},
        {GameModes::FourSuits, 20'000, 20'000},    {GameModes::FourSuits, 100'000, 100'000},
        {GameModes::FourSuits, 4'000'000, 4'000'000},
    };
    for (const BudgetCase& c : cases) {
        const SolverSettings settings = DefaultSettings(c.mode, {.budget = c.budget});
        std::uint64_t spent = 0;
        std::uint64_t smallest = ~std::uint64_t{0};
        for (std::size_t i = 0; i < settings.beams.size(); ++i) {
            const BeamSettings& beam = settings.beams[i];
            spent += beam.budget;
            smallest = std::min(smallest, beam.budget);
            if (i == 0) {
                EXPECT_EQ(beam.width, 100u) << c.budget;
            } else if (i + 1 < settings.beams.size()) {
                EXPECT_EQ(beam.width, 2 * settings.beams[i - 1].width) << c.budget;
            } else {
                EXPECT_LE(beam.width, 2 * settings.beams[i - 1].width) << c.budget;
            }
        }
        EXPECT_LE(spent, c.beamShare) << c.budget;
        if (!settings.beams.empty()) {
            EXPECT_LT(c.beamShare - spent, smallest) << c.budget;
        }
        EXPECT_EQ(settings.beams.empty(), c.beamShare < 25'000) << c.budget;
    }
    // A cap of time with no budget lays the beams out as the defaults do, and lets the searches run until it ends.
    const SolverSettings capped = DefaultSettings(GameModes::FourSuits, {.seconds = 10});
    EXPECT_EQ(capped.beams.size(), DefaultSettings(GameModes::FourSuits, {}).beams.size());
    EXPECT_EQ(capped.nodeBudget, std::numeric_limits<std::uint64_t>::max());
}

TEST(DealSolutionTest, ReplayStopsAtAnIllegalMoveAndReportsAnUnfinishedGameAsStuck) {
    const DealSolution solved = SolveDeal(1, GameModes::OneSuit, 13, {.budget = 200'000});
    ASSERT_EQ(solved.result.outcome, SolverOutcome::Won);
    auto solution = solved.result.solution;
    // The first half of a winning line is legal throughout but leaves cards on the board, which
    // makes the game stuck and not illegal.
    solution.resize(solution.size() / 2);
    HeadlessGame game;
    EXPECT_EQ(ReplaySolution(Dealt(game, 1, GameModes::OneSuit, 13), solution).outcome, ReplayOutcome::Stuck);

    HeadlessGame fresh;
    const SolverLayout layout = DealLayout(Dealt(fresh, 1, GameModes::OneSuit, 13).cardsManager);
    SolverMove misfit;
    for (std::uint8_t from = 0; from < ColumnCount; ++from) {
        for (std::uint8_t to = 0; to < ColumnCount; ++to) {
            const int top = CardValue(layout.columns[from].cards.back());
            // A card fits only on a value one higher, so a 7 on an 8 is passed over and a 7 on a 9
            // is taken. Of two columns at least one direction never fits, so a misfit is found in
            // each deal. The last match is kept.
            if (from != to && CardValue(layout.columns[to].cards.back()) != top + 1) {
                misfit = {from, static_cast<std::uint8_t>(layout.columns[from].cards.size() - 1), to};
            }
        }
    }
    const SolverMove deal = SolverMove::StockDeal();
    // A face-down card, a card that does not fit, a sixth deal.
    const std::vector<std::vector<SolverMove>> illegal = {{{0, 0, 1}}, {misfit}, {deal, deal, deal, deal, deal, deal}};
    for (const auto& moves : illegal) {
        HeadlessGame replayed;
        const ReplayResult result = ReplaySolution(Dealt(replayed, 1, GameModes::OneSuit, 13), moves);
        EXPECT_EQ(result.outcome, ReplayOutcome::Illegal);
        // The count covers the moves played before the refused one: 0 for the two single moves, 5
        // for the six deals, as the stock holds five piles.
        EXPECT_EQ(result.moves, static_cast<int>(moves.size()) - 1);
    }
}

}  // namespace
}  // namespace tenfold::solver
