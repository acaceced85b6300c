#pragma once

#include "solver/Evaluator.h"
#include "solver/SolverGame.h"
#include "solver/SolverMove.h"
#include "solver/SolverState.h"

#include <array>
#include <cstdint>

namespace tenfold::solver {

// What a position's hash and score are made of: a move changes two columns, so its successor's hash and score
// follow from these and the two new columns. The hash's terms leave out the counts.
struct PositionTerms {
    std::array<std::uint64_t, ColumnCount> columnHashes{};
    std::array<int, ColumnCount> columnScores{};
    // The polynomial (ColumnHash) of each column's first i cards, column c's at prefixes[starts[c] + i].
    std::array<std::uint64_t, MaxCards + ColumnCount> prefixes{};
    std::array<std::uint8_t, ColumnCount> starts{};
    std::uint64_t hash = 0;
    int score = 0;
    bool interchangeable = false;
    bool twoColumnsChange = true;
    bool emptyColumnsEarn = true;

    static PositionTerms Of(const SolverState& state, const SolverGame& game, const Evaluator& evaluator);

    // The position's whole hash, counts included.
    std::uint64_t FullHash(const SolverState& state) const { return hash + state.CountsHash(); }

    struct Successor {
        std::uint64_t hash;
        int score;
        bool won;
    };
    // The hash and score of the position that `move` makes of `state`, the position these terms are of. A move that
    // lifts no run is worked out from its two columns without making the position; the others are played.
    Successor Next(const SolverState& state, SolverMove move, const SolverGame& game, const Evaluator& evaluator) const;

private:
    Successor Dealt(const SolverState& state, const SolverGame& game, const Evaluator& evaluator) const;
    static Successor Played(const SolverState& state, SolverMove move, const SolverGame& game,
                            const Evaluator& evaluator);
    int Salt(int column) const { return interchangeable ? 0 : column + 1; }
};

}  // namespace tenfold::solver
