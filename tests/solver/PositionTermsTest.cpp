/*
 * Compares two ways of getting a position's hash and score: PositionTerms working from the parent
 * position, and SolverState with Evaluator working from the position itself. For each layout the
 * terms are first checked against their own position. Then every move the generator returns in the
 * All scope is both applied to the state and predicted through Next, and the two answers must
 * agree.
 */
#include "solver/PositionTerms.h"

#include "solver/MoveGenerator.h"
#include "solver/SolverLayouts.h"

#include <gtest/gtest.h>

namespace tenfold::solver {
namespace {

using test::Layout;

// The search never makes most of the positions it queues: their hash and score come from the two columns a move
// changes. They must be exactly what the position itself gives, or the table would take one position for another.
TEST(PositionTermsTest, ASuccessorsHashAndScoreAreThoseOfThePositionItself) {
    struct Case {
        const char* name;
        SolverLayout layout;
    };
    // Columns left out of the text are empty, so under the classic rule this layout offers no deal
    // although its stock still holds a pile.
    SolverLayout classic = Layout(13, {"9h 4d | 7s 6s", "", "3c | 8h", "5d 4d"}, {"1h 2h"});
    classic.classic = true;
    // The second case has no "|", so the whole column is face up: moving 5h onto 6c uncovers a
    // finished run from 13s to 1s. In the deck of one value, moving 4h onto 5s turns up 1s, which
    // is a whole run by itself.
    const Case cases[] = {
        {"cards turned up, a deal and a run completed on a column",
         Layout(13, {"9h 4d | 7s 6s", "3c | 8h", "", "5d", "2s | 13s 12s 11s 10s 9s 8s 7s 6s 5s 4s 3s 2s", "1s"},
                {"1h 2h"})},
        {"a complete run under a dealt card, lifted when the card leaves",
         Layout(13, {"13s 12s 11s 10s 9s 8s 7s 6s 5s 4s 3s 2s 1s 5h", "6c", "", "9d 8d 7h 6s"})},
        {"a deck of one value, an Ace turned up", Layout(1, {"1s | 4h", "1h | 5s", "2c", "", "6d"})},
        {"the stock empty, columns interchangeable", Layout(13, {"4c | 9s 8h 7c 6d", "10d", "", "", "8s 7s"})},
        {"the classic rule", classic},
        {"a deal with more to come, on a run, a break and an empty column",
         Layout(13, {"9h 4d | 7s 6s", "3c | 8h", "", "5d", "2h 6c"}, {"5s 2c 4h 4d", "1h 2h"})},
        {"a deal with more to come on a column of face-down cards only",
         Layout(13, {"9h 4d | 7s 6s", "2h 6c |"}, {"5s 7d", "1h 2h"})},
        {"a deal with more to come that completes a run",
         Layout(13, {"2s | 13s 12s 11s 10s 9s 8s 7s 6s 5s 4s 3s 2s", "4d"}, {"1s 3d", "5h 6h"})},
    };
    for (const Case& c : cases) {
        const SolverGame game = SolverGame::FromLayout(c.layout);
        const SolverState state = SolverState::FromLayout(c.layout);
        const Evaluator evaluator(EvaluatorWeights::SuitsFirst()[0]);
        const PositionTerms terms = PositionTerms::Of(state, game, evaluator);
        EXPECT_EQ(terms.FullHash(state), state.Hash(state.DealsDone() >= game.stockPiles)) << c.name;
        EXPECT_EQ(terms.score, evaluator.Score(state, game)) << c.name;
        MoveGenerator::MoveList moves;
        const int count = MoveGenerator::Generate(state, game, MoveGenerator::Scope::All, moves);
        ASSERT_GT(count, 2) << c.name;
        for (int i = 0; i < count; ++i) {
            const SolverState next = state.Apply(moves[i], game);
            const PositionTerms::Successor successor = terms.Next(state, moves[i], game, evaluator);
            // Won must agree first, because the hash and score of a won successor are not
            // compared.
            ASSERT_EQ(successor.won, next.IsWon(game)) << c.name;
            if (successor.won) {
                continue;
            }
            // The flag comes from the successor's deals, not the parent's. With one pile in the
            // stock, a deal takes DealsDone from 0 to 1 and columns become interchangeable in the
            // hash; with two piles the first deal leaves the flag false.
            EXPECT_EQ(successor.hash, next.Hash(next.DealsDone() >= game.stockPiles)) << c.name << " move " << i;
            EXPECT_EQ(successor.score, evaluator.Score(next, game)) << c.name << " move " << i;
        }
    }
}

}  // namespace
}  // namespace tenfold::solver
