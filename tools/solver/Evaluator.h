#pragma once

#include "solver/SolverGame.h"
#include "solver/SolverState.h"

#include <vector>

namespace tenfold::solver {

// How far a position looks from a win; lower is better. It charges what stands in the way: face-down cards, every
// place where a column stops being one run of one suit, the cards still in the stock, and once the stock is dealt it
// credits empty columns.
struct EvaluatorWeights {
    int faceDown = 2;
    int hiddenBreak = 4;
    int buriedUnderRuns = 1;
    int offSuitStep = 2;
    int outOfOrder = 4;
    int occupiedColumn = 1;
    int emptyColumn = 4;
    int stockCard = 3;
    int scale = 3;  // against one move of the path so far

    // Other ways of judging, for further attempts at a deal. The defaults turn cards up first; the others charge a
    // change of suit more and prize empty columns more, which sorts the suits of a four-suit deal better, and differ
    // in what else they weigh, so that they go astray on different deals.
    static std::vector<EvaluatorWeights> SuitsFirst() {
        return {
            {1, 4, 2, 4, 4, 1, 6, 3, 3},
            {1, 4, 2, 5, 4, 1, 6, 3, 3},
            {0, 4, 2, 3, 4, 1, 6, 3, 3},
            {2, 4, 2, 3, 4, 1, 6, 3, 2},
            {1, 4, 2, 3, 4, 0, 6, 3, 3},
        };
    }
};

// What a column's score is made of. A move cuts one column short and extends another; their parts follow from the
// parts of the columns they were, without reading every card again.
struct ColumnParts {
    int length = 0;
    int faceDown = 0;
    int hiddenBreaks = 0;  // places among the face-down cards, and where they meet the face-up ones, off a run
    int faceUpWeight = 0;  // what the places among the face-up cards off a run are charged
    int faceUpBreaks = 0;  // how many places those are
};

class Evaluator {
public:
    explicit Evaluator(EvaluatorWeights weights = {}) : _weights(weights) {}

    // The sum of the stock's term and one term a column, so that a move's score follows from two columns.
    int Score(const SolverState& state, const SolverGame& game) const;
    int StockScore(const SolverState& state, const SolverGame& game) const {
        return StockScore(state.DealsDone(), game);
    }
    int StockScore(int dealsDone, const SolverGame& game) const;
    // An empty column earns nothing while the stock lasts: the next deal fills it anyway (on the classic rule it must
    // even be filled first), and searches that prize it hoard empty columns instead of building runs.
    int ColumnScore(const SolverState& state, int column, const SolverGame& game) const;
    // The same of a column given by its cards, for a column that a move makes before its position exists.
    int ColumnScore(const SolverCard* cards, int length, int faceDown, bool emptyEarns) const;
    int ColumnScore(const ColumnParts& parts, bool emptyEarns) const;
    // The charge of `lower` lying face up on `upper`: nothing within a run of one suit.
    int PlaceWeight(SolverCard upper, SolverCard lower) const {
        return ContinuesRun(upper, lower) ? 0 : FitsOn(upper, lower) ? _weights.offSuitStep : _weights.outOfOrder;
    }
    static bool EmptyColumnsEarn(const SolverState& state, const SolverGame& game);

private:
    EvaluatorWeights _weights;
};

}  // namespace tenfold::solver
