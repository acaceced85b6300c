/*
 * Settles a deal first, then checks a card move's columns, its cards and its destination in that
 * order, as the earlier checks keep the later reads in range.
 */
#include "solver/MoveLegality.h"

namespace tenfold::solver {

bool MoveLegality::IsLegal(const SolverState& state, SolverMove move, const SolverGame& game) {
    if (move.IsDeal()) {
        return state.DealsDone() < game.stockPiles && (!game.classic || !state.HasEmptyColumn());
    }
    if (move.from >= ColumnCount || move.to >= ColumnCount || move.from == move.to) {
        return false;
    }
    const int length = state.Length(move.from);
    // Past this test at least one card moves, and the index lies within the column for the read
    // below.
    if (move.index >= length || length - move.index > state.MovableRun(move.from)) {
        return false;
    }
    return state.Length(move.to) == 0 || FitsOn(state.Last(move.to), state.Cards(move.from)[move.index]);
}

}  // namespace tenfold::solver
