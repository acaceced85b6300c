/*
 * Scores a position as a stock term plus one term for each column, with lower being better. Each
 * column is first reduced to a ColumnParts, and a single formula turns those parts into a number,
 * so a caller that already holds the parts gets the same score without reading the cards.
 */
#include "solver/Evaluator.h"

namespace tenfold::solver {

int Evaluator::Score(const SolverState& state, const SolverGame& game) const {
    int score = StockScore(state, game);
    for (int c = 0; c < ColumnCount; ++c) {
        score += ColumnScore(state, c, game);
    }
    return score;
}

int Evaluator::StockScore(int dealsDone, const SolverGame& game) const {
    return _weights.stockCard * game.StockCardsFrom(dealsDone);
}

int Evaluator::ColumnScore(const SolverState& state, int column, const SolverGame& game) const {
    return ColumnScore(state.Cards(column), state.Length(column), state.FaceDown(column), EmptyColumnsEarn(state, game));
}

bool Evaluator::EmptyColumnsEarn(const SolverState& state, const SolverGame& game) {
    return state.DealsDone() >= game.stockPiles;
}

// The first loop includes the place where the last face-down card meets the first face-up one, so
// the second starts one card later and no place is counted twice.
int Evaluator::ColumnScore(const SolverCard* cards, int length, int faceDown, bool emptyEarns) const {
    ColumnParts parts{.length = length, .faceDown = faceDown};
    for (int i = 1; i <= faceDown && i < length; ++i) {
        parts.hiddenBreaks += ContinuesRun(cards[i - 1], cards[i]) ? 0 : 1;
    }
    for (int i = faceDown + 1; i < length; ++i) {
        const int weight = PlaceWeight(cards[i - 1], cards[i]);
        parts.faceUpWeight += weight;
        parts.faceUpBreaks += ContinuesRun(cards[i - 1], cards[i]) ? 0 : 1;
    }
    return ColumnScore(parts, emptyEarns);
}

int Evaluator::ColumnScore(const ColumnParts& parts, bool emptyEarns) const {
    if (parts.length == 0) {
        return emptyEarns ? -_weights.emptyColumn : _weights.occupiedColumn;
    }
    // With the default weights, five face-down cards under one face-up card, off a run at all five
    // places, cost 1 + 10 + 20 + 0, plus 1 for being buried: 32.
    int score = _weights.occupiedColumn + _weights.faceDown * parts.faceDown +
                _weights.hiddenBreak * parts.hiddenBreaks + parts.faceUpWeight;
    if (parts.faceDown > 0) {
        score += _weights.buriedUnderRuns * (parts.faceUpBreaks + 1);
    }
    return score;
}

}  // namespace tenfold::solver
