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
    std::uint64_t hash = 0;
    int score = 0;
    bool interchangeable = false;
    bool twoColumnsChange = true;

    static PositionTerms Of(const SolverState& state, const SolverGame& game, const Evaluator& evaluator);

    // The position's whole hash, counts included.
    std::uint64_t FullHash(const SolverState& state) const { return hash + state.CountsHash(); }

    struct Successor {
        std::uint64_t hash;
        int score;
    };
    // The hash and score of `next`, which `move` makes of the position these terms are of.
    Successor Of(const SolverState& next, SolverMove move, const SolverGame& game, const Evaluator& evaluator) const;
};

}  // namespace tenfold::solver
