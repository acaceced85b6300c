#pragma once

#include "solver/Evaluator.h"
#include "solver/SolverLayout.h"
#include "solver/SolverResult.h"

#include <cstdint>
#include <vector>

namespace tenfold::solver {

struct BeamSettings {
    std::uint32_t width = 100;  // positions kept a move
    std::uint64_t budget = 0;   // positions expanded
    EvaluatorWeights weights;
};

struct SolverSettings {
    std::uint64_t nodeBudget = 1'000'000;  // positions expanded before the solver gives up, all attempts together
    std::uint64_t firstAttempt = 100'000;  // positions each attempt of the first round may expand
    double growth = 2;                     // budget of an attempt against the one of the round before
    double secondsLimit = 0;               // time of the whole solve on its thread's core; 0 for none
    // Ways of judging positions, one attempt each in a round: a deal that one of them leads astray is often won
    // quickly by another. The next round takes them again, each with a grown budget and going another way among
    // positions that score alike.
    std::vector<EvaluatorWeights> attempts = {EvaluatorWeights{}};
    // Beam searches ahead of the attempts, one after another, each with its own share of the budget.
    std::vector<BeamSettings> beams;
};

// Best-first search over positions: the most promising position queued is expanded next, and a position already
// expanded is never expanded again. A position's promise is its evaluation against the moves that led to it. The
// attempts restart the search with another way of judging; once every way had its turn they start again with a
// larger budget, so that a deal that needs many positions in one search gets them when the many short searches fail.
// Beam searches, when the settings ask for them, go first.
class Solver {
public:
    explicit Solver(SolverSettings settings = {});

    SolverResult Solve(const SolverLayout& layout) const;

private:
    SolverSettings _settings;
};

}  // namespace tenfold::solver
