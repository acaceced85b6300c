#pragma once

#include "solver/Evaluator.h"
#include "solver/MoveGenerator.h"
#include "solver/NodeStore.h"
#include "solver/SolverGame.h"
#include "solver/SolverResult.h"
#include "solver/SolverState.h"
#include "solver/ThreadClock.h"
#include "solver/TranspositionTable.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

namespace tenfold::solver {

// A search that keeps, move after move, only the `width` best positions one move further on, judged by evaluation
// alone. Unlike the best-first search it cannot dig into one promising line and stay there: every line it keeps goes
// forward at the same pace, which wins many of the deals where the best-first search sinks its budget into a trap.
// It gives up positions as it goes, so it can win a deal but never prove one lost. Its memory is eight bytes a node
// for the links, a table of hashes sized to the budget and two rows of `width` positions.
class BeamSearch {
public:
    using Clock = ThreadClock;

    BeamSearch(const SolverLayout& layout, const EvaluatorWeights& weights, std::uint32_t width, std::uint64_t budget,
               std::optional<Clock::time_point> deadline);

    // Won with the solution as single moves, else Unknown.
    SolverResult Run();

private:
    struct Kept {
        std::uint32_t node;
        SolverState state;
    };
    struct Candidate {
        int score;
        std::uint32_t from;  // index in the row
        SolverMove move;
        std::uint64_t hash;
    };

    // Fills `_candidates` with the unseen successors of the row; true when one of them wins (then in `result`).
    bool Gather(SolverResult& result);
    void KeepBest();
    std::uint64_t Hash(const SolverState& state) const;
    SolverResult& Finish(SolverResult& result);

    SolverGame _game;
    Evaluator _evaluator;
    std::uint32_t _width;
    std::uint64_t _budget;
    std::optional<Clock::time_point> _deadline;
    SolverState _root;
    NodeStore _nodes;
    TranspositionTable _seen;
    std::vector<Kept> _row;
    std::vector<Kept> _next;
    std::vector<Candidate> _candidates;
    MoveGenerator::MoveList _moves;
};

}  // namespace tenfold::solver
