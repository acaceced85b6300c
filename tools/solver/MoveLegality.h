#pragma once

#include "solver/SolverGame.h"
#include "solver/SolverMove.h"
#include "solver/SolverState.h"

namespace tenfold::solver {

// Whether a single move may be played: the cards from `index` on form the column's movable run (or its end), and
// they go into an empty column or on a card one value higher; a deal needs a stock pile left
// (and, on the classic rule, no empty column).
class MoveLegality {
public:
    static bool IsLegal(const SolverState& state, SolverMove move, const SolverGame& game);
};

}  // namespace tenfold::solver
