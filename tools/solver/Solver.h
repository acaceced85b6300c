#pragma once

#include "solver/Evaluator.h"
#include "solver/SolverLayout.h"
#include "solver/SolverResult.h"

#include <cstdint>
#include <vector>

namespace tenfold::solver {

struct SolverSettings {
    std::uint64_t nodeBudget = 1'000'000;  // positions expanded before the solver gives up, all attempts together
    std::uint64_t firstAttempt = 100'000;  // positions the first attempt may expand; each next one gets twice as many
    double growth = 2;  // budget of each attempt against the one before
    double secondsLimit = 0;               // wall time of the whole solve; 0 for none
    // Ways of judging positions, taken in turn by the attempts: a deal that one of them leads astray is often won
    // quickly by another. After the last the first comes again, with the larger budget of its turn.
    std::vector<EvaluatorWeights> attempts = {EvaluatorWeights{}};
};

// Best-first search over positions: the most promising position queued is expanded next, and a position already
// expanded is never expanded again. A position's promise is its evaluation against the moves that led to it. The
// attempts restart the search with another way of judging and twice the budget of the one before, so that a deal
// that needs many positions gets them in one search rather than in equal shares.
class Solver {
public:
    explicit Solver(SolverSettings settings = {});

    SolverResult Solve(const SolverLayout& layout) const;

private:
    SolverSettings _settings;
};

}  // namespace tenfold::solver
