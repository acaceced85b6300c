/*
 * Turns a compound move into single moves by dividing the carried runs over the spare empty
 * columns. Expand lists those columns and gives a copy of the position to an Expansion, whose
 * Carry recurses down to Play. Play both records a move and applies it, so later steps measure the
 * position as it then stands.
 */
#include "solver/CompoundMove.h"

#include "solver/MoveGenerator.h"

#include <algorithm>

namespace tenfold::solver {

namespace {

class Expansion {
public:
    Expansion(SolverState state, const SolverGame& game, std::vector<SolverMove>& out)
        : _state(state), _game(game), _out(out) {}

    void Carry(int from, int index, int to, std::vector<int> spare) {
        const int runs = MoveGenerator::RunsFrom(_state, from, index);
        if (runs <= 1 || spare.empty()) {
            Play({static_cast<std::uint8_t>(from), static_cast<std::uint8_t>(index), static_cast<std::uint8_t>(to)});
            return;
        }
        const int parking = spare.back();
        spare.pop_back();
        // Parks no more than the remaining spares can carry and leaves at least one run behind.
        // With 4 runs and 2 spares, 2 runs are parked; each of the three carries below then takes
        // 3 single moves, 9 in all.
        const int parkedRuns = std::min(runs - 1, 1 << spare.size());
        Carry(from, StartOfLastRuns(from, parkedRuns), parking, spare);
        Carry(from, index, to, spare);
        Carry(parking, 0, to, spare);
    }

private:
    // Walks up from the column's end with no lower bound, so the column must hold more runs than
    // asked for; Carry asks for at most runs - 1.
    int StartOfLastRuns(int column, int runs) const {
        const SolverCard* cards = _state.Cards(column);
        int index = _state.Length(column) - 1;
        for (int seen = 1;; --index) {
            if (!ContinuesRun(cards[index - 1], cards[index]) && ++seen > runs) {
                return index;
            }
        }
    }

    void Play(SolverMove move) {
        _out.push_back(move);
        _state = _state.Apply(move, _game);
    }

    SolverState _state;
    const SolverGame& _game;
    std::vector<SolverMove>& _out;
};

}  // namespace

std::vector<SolverMove> CompoundMove::Expand(const SolverState& state, SolverMove move, const SolverGame& game) {
    std::vector<SolverMove> moves;
    if (move.IsDeal()) {
        moves.push_back(move);
        return moves;
    }
    std::vector<int> spare;
    for (int c = 0; c < ColumnCount; ++c) {
        // The destination stays out even when empty, or runs would be parked where the move must
        // finally land.
        if (c != move.to && state.Length(c) == 0) {
            spare.push_back(c);
        }
    }
    Expansion(state, game, moves).Carry(move.from, move.index, move.to, spare);
    return moves;
}

std::vector<SolverMove> CompoundMove::ExpandAll(SolverState start, const std::vector<SolverMove>& moves,
                                                const SolverGame& game) {
    std::vector<SolverMove> single;
    for (const SolverMove move : moves) {
        const auto expanded = Expand(start, move, game);
        single.insert(single.end(), expanded.begin(), expanded.end());
        start = start.Apply(move, game);
    }
    return single;
}

}  // namespace tenfold::solver
