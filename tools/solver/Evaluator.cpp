#include "solver/Evaluator.h"

namespace tenfold::solver {

int Evaluator::Score(const SolverState& state, const SolverGame& game) const {
    int score = _weights.stockCard * game.StockCardsFrom(state.DealsDone());
    const SolverCard* cards = state.Cards(0);
    for (int c = 0; c < ColumnCount; ++c) {
        const int length = state.Length(c);
        const int faceDown = state.FaceDown(c);
        if (length == 0) {
            score -= _weights.emptyColumn;
            continue;
        }
        score += _weights.occupiedColumn + _weights.faceDown * faceDown;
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
        cards += length;
    }
    return score;
}

}  // namespace tenfold::solver
