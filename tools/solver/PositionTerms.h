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
    std::array<std::uint64_t, MaxCards + ColumnCount> prefixes;
    std::array<std::uint8_t, ColumnCount> starts{};
    // Alike for the score: the charge and the count of the face-up places off a run before card i, and each column's
    // hidden breaks, of which the last is where its face-down cards meet its face-up ones.
    std::array<std::int16_t, MaxCards + ColumnCount> upWeights;
    std::array<std::uint8_t, MaxCards + ColumnCount> upBreaks;
    std::array<std::uint8_t, ColumnCount> hiddenBreaks{};
    std::array<bool, ColumnCount> lastHiddenBreaks{};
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
    // The parts of column `column` cut to its first `length` cards, the last of them turned up.
    ColumnParts CutParts(const SolverState& state, int column, int length) const;
    // The parts of column `to` with cards `index` on of column `from` put on its end, which holds a face-up card.
    ColumnParts JoinedParts(const SolverState& state, int to, int from, int index, const Evaluator& evaluator) const;
};

}  // namespace tenfold::solver
