#pragma once

#include "solver/SolverGame.h"
#include "solver/SolverMove.h"
#include "solver/SolverState.h"

#include <vector>

namespace tenfold::solver {

// Plays a compound move out as single moves: the runs at the end go to a spare empty column, the rest to the
// destination, then the parked runs follow them; each half the same way with one spare column fewer.
class CompoundMove {
public:
    // The single moves that take `state` where `move` takes it; a single move or a deal stays as it is.
    static std::vector<SolverMove> Expand(const SolverState& state, SolverMove move, const SolverGame& game);

    // The whole solution as single moves, played from `start`.
    static std::vector<SolverMove> ExpandAll(SolverState start, const std::vector<SolverMove>& moves,
                                             const SolverGame& game);
};

}  // namespace tenfold::solver
