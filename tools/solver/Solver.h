#pragma once

#include "solver/Evaluator.h"
#include "solver/SolverLayout.h"
#include "solver/SolverResult.h"

#include <cstdint>

namespace tenfold::solver {

struct SolverSettings {
    std::uint64_t nodeBudget = 1'000'000;  // positions expanded before the search gives up
    EvaluatorWeights weights;
};

// Best-first search over positions: the most promising position seen so far is expanded next, the newest first
// among equals, and positions already reached are never queued again.
class Solver {
public:
    explicit Solver(SolverSettings settings = {}) : _settings(settings) {}

    SolverResult Solve(const SolverLayout& layout) const;

private:
    SolverSettings _settings;
};

}  // namespace tenfold::solver
