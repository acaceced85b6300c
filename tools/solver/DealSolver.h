#pragma once

#include "rules/GameModes.h"
#include "solver/Solver.h"
#include "solver/SolverLayout.h"
#include "solver/SolverResult.h"

#include <cstdint>

namespace tenfold::solver {

struct DealSolution {
    SolverLayout layout;
    SolverResult result;
    double milliseconds = 0;     // wall time of the solve
    double cpuMilliseconds = 0;  // time of the solving thread on its core, which a busy machine does not stretch
};

// What a caller may change about solving a deal; the rest is the mode's default.
struct DealSolveOptions {
    std::uint64_t budget = 0;  // positions expanded; 0 for the mode's default
    double seconds = 0;        // time on the solving thread's core; 0 for none
    bool classic = false;      // a deal needs every column filled
    // One best-first search spends the whole budget, with no beams and no other ways of judging: how fast a search
    // goes, and how much it holds, as it grows.
    bool singleSearch = false;
};

// Node budget of a search when none is asked for: about a second of one core for the hardest deals the mode wins.
std::uint64_t DefaultBudget(GameModes mode);

// The solver's settings for a mode: the budget and the attempts that win most of its deals soonest.
SolverSettings DefaultSettings(GameModes mode, const DealSolveOptions& options);

// Deals the seed as the game does (CardsManager, then the board's column reloads) and solves that layout.
DealSolution SolveDeal(int seed, GameModes mode, int valuesPerSuit, const DealSolveOptions& options = {});

}  // namespace tenfold::solver
