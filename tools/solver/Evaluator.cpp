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

int Evaluator::ColumnScore(const SolverCard* cards, int length, int faceDown, bool emptyEarns) const {
    if (length == 0) {
        return emptyEarns ? -_weights.emptyColumn : _weights.occupiedColumn;
    }
    int score = _weights.occupiedColumn + _weights.faceDown * faceDown;
    int breaks = 0;
    for (int i = 1; i <= faceDown && i < length; ++i) {
        if (!ContinuesRun(cards[i - 1], cards[i])) {
            score += _weights.hiddenBreak;
        }
    }
    for (int i = faceDown + 1; i < length; ++i) {
        if (ContinuesRun(cards[i - 1], cards[i])) {
            continue;
        }
        ++breaks;
        score += FitsOn(cards[i - 1], cards[i]) ? _weights.offSuitStep : _weights.outOfOrder;
    }
    if (faceDown > 0) {
        score += _weights.buriedUnderRuns * (breaks + 1);
    }
    return score;
}

}  // namespace tenfold::solver
