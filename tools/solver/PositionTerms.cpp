#include "solver/PositionTerms.h"

namespace tenfold::solver {

PositionTerms PositionTerms::Of(const SolverState& state, const SolverGame& game, const Evaluator& evaluator) {
    PositionTerms terms;
    terms.interchangeable = state.DealsDone() >= game.stockPiles;
    // A run waiting to be lifted would leave with the next move, from a third column.
    terms.twoColumnsChange = !state.HasCompleteRun(game.runLength);
    terms.score = evaluator.StockScore(state, game);
    for (int c = 0; c < ColumnCount; ++c) {
        terms.columnHashes[c] = state.ColumnHash(c, terms.interchangeable);
        terms.columnScores[c] = evaluator.ColumnScore(state, c, game);
        terms.hash += terms.columnHashes[c];
        terms.score += terms.columnScores[c];
    }
    return terms;
}

PositionTerms::Successor PositionTerms::Of(const SolverState& next, SolverMove move, const SolverGame& game,
                                           const Evaluator& evaluator) const {
    if (move.IsDeal() || !twoColumnsChange) {
        return {next.Hash(next.DealsDone() >= game.stockPiles), evaluator.Score(next, game)};
    }
    const int from = move.from, to = move.to;
    return {hash - columnHashes[from] - columnHashes[to] + next.CountsHash() + next.ColumnHash(from, interchangeable) +
                next.ColumnHash(to, interchangeable),
            score - columnScores[from] - columnScores[to] + evaluator.ColumnScore(next, from, game) +
                evaluator.ColumnScore(next, to, game)};
}

}  // namespace tenfold::solver
