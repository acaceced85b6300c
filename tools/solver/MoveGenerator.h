#pragma once

#include "solver/SolverGame.h"
#include "solver/SolverMove.h"
#include "solver/SolverState.h"

#include <array>

namespace tenfold::solver {

// The moves of a position. Besides every legal single move and the deal it offers compound moves: a column's end
// that descends in value over several runs of different suits, carried whole on to a fitting card or an empty column
// by way of the empty columns (2^e runs with e empty columns to spare, as CompoundMove plays it out).
class MoveGenerator {
public:
    static constexpr int MaxMoves = ColumnCount * (ColumnCount - 1) * 26 + 1;
    using MoveList = std::array<SolverMove, MaxMoves>;

    // Focused leaves out moves that are legal but rarely needed and multiply the positions to look at: into an empty
    // column other than the first, a part of a run or a whole column into an empty column, a part of a run on to a
    // card of another suit, and a run from a card it fits on to another card of another suit.
    enum class Scope { All, Focused };

    static int Generate(const SolverState& state, const SolverGame& game, Scope scope, MoveList& moves);

    // Runs in the descending stretch at the column's end that starts at `index`, or 0 when it does not descend.
    static int RunsFrom(const SolverState& state, int column, int index);
};

}  // namespace tenfold::solver
