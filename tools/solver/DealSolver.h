#pragma once

#include "rules/GameModes.h"
#include "solver/SolverLayout.h"
#include "solver/Solver.h"
#include "solver/SolverResult.h"

#include <cstdint>

namespace tenfold::solver {

struct DealSolution {
    SolverLayout layout;
    SolverResult result;
    double milliseconds = 0;
};

// Node budget of a search when none is asked for: enough for nearly every deal the mode can win in good time.
std::uint64_t DefaultBudget(GameModes mode);

// The solver's settings for a mode: the budget and the attempts that win most of its deals soonest.
SolverSettings DefaultSettings(GameModes mode, std::uint64_t budget);

// Deals the seed as the game does (CardsManager, then the board's column reloads) and solves that layout.
DealSolution SolveDeal(int seed, GameModes mode, int valuesPerSuit, std::uint64_t budget);

}  // namespace tenfold::solver
