#pragma once

#include "solver/Evaluator.h"
#include "solver/SolverLayout.h"
#include "solver/SolverResult.h"

#include <cstdint>
#include <vector>

namespace tenfold::solver {

struct SolverSettings {
    std::uint64_t nodeBudget = 1'000'000;  // positions expanded before the search gives up, all attempts together
    // One attempt per set of weights, in turn, each with an equal share of the budget: deals that one way of judging
    // positions leads astray are often won quickly by another.
    std::vector<EvaluatorWeights> attempts = {EvaluatorWeights{}};
};

// Best-first search over positions: the most promising position seen so far is expanded next, the oldest first
// among equals, and positions already reached are never queued again. A position's promise is its evaluation
// against the moves that led to it.
class Solver {
public:
    explicit Solver(SolverSettings settings = {});

    SolverResult Solve(const SolverLayout& layout) const;

private:
    SolverSettings _settings;
};

}  // namespace tenfold::solver
