#pragma once

#include "solver/SolverMove.h"
#include "tenfold-tool/HeadlessGame.h"

#include <string_view>
#include <vector>

namespace tenfold::solver {

enum class ReplayOutcome { Won, Stuck, Illegal };

std::string_view ReplayOutcomeName(ReplayOutcome outcome);

struct ReplayResult {
    ReplayOutcome outcome = ReplayOutcome::Stuck;
    int moves = 0;  // moves of the solution played, the illegal one not counted
};

// Plays a solution through the game's own MovesManager on a dealt HeadlessGame, with the board's column reloads and
// runs lifted inside each move as in a simulation. A move the rules do not allow stops the replay as illegal.
ReplayResult ReplaySolution(HeadlessGame& game, const std::vector<SolverMove>& solution);

}  // namespace tenfold::solver
