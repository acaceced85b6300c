#pragma once

#include "solver/SolverGame.h"
#include "solver/SolverState.h"

namespace tenfold::solver {

// How far a position looks from a win; lower is better. It charges what stands in the way: face-down cards, every
// place where a column stops being one run of one suit, the cards still in the stock, and it credits empty columns.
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

    // The defaults turn cards up first; this one charges a change of suit as much as a card out of order and prizes
    // empty columns more, which sorts the suits of a four-suit deal better.
    static EvaluatorWeights SuitsFirst() { return {1, 4, 2, 4, 4, 1, 6, 3, 3}; }
};

class Evaluator {
public:
    explicit Evaluator(EvaluatorWeights weights = {}) : _weights(weights) {}

    int Score(const SolverState& state, const SolverGame& game) const;

private:
    EvaluatorWeights _weights;
};

}  // namespace tenfold::solver
