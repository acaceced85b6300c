#pragma once

#include "solver/Evaluator.h"
#include "solver/MoveGenerator.h"
#include "solver/NodeStore.h"
#include "solver/OpenQueue.h"
#include "solver/PositionTerms.h"
#include "solver/SolverGame.h"
#include "solver/SolverResult.h"
#include "solver/SolverState.h"
#include "solver/StateCache.h"
#include "solver/ThreadClock.h"
#include "solver/TranspositionTable.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>

namespace tenfold::solver {

// One best-first search of a deal with one way of judging positions and a budget of expanded positions. Its memory
// is fixed by the budget before it starts: eight bytes a node for the links, and a table of hashes and a queue sized
// to the budget.
class SearchAttempt {
public:
    using Clock = ThreadClock;

    // A `round` above 0 adds to each score a little of the position's hash, drawn anew each round, so that a way of
    // judging taken again goes another way among near equals instead of repeating its last attempt.
    SearchAttempt(const SolverLayout& layout, const EvaluatorWeights& weights, MoveGenerator::Scope scope,
                  std::uint64_t budget, std::optional<Clock::time_point> deadline, int round = 0);

    // Won with the solution as single moves, Lost when every position was seen, else Unknown.
    SolverResult Run();

private:
    bool Expand(const SolverState& state, const PositionTerms& terms, std::uint32_t parent, SolverMove move,
                SolverResult& result);
    SolverState StateOf(std::uint32_t node);
    bool OutOfTime();
    SolverResult& Finish(SolverResult& result);

    SolverGame _game;
    int _scale;
    int _round;
    Evaluator _evaluator;
    std::uint64_t _budget;
    std::optional<Clock::time_point> _deadline;
    bool _timedOut = false;
    std::uint32_t _pops = 0;
    SolverState _root;
    NodeStore _nodes;
    StateCache _cache;
    TranspositionTable _expanded;
    OpenQueue _open;
    MoveGenerator::Scope _scope;
    MoveGenerator::MoveList _moves;
    std::array<PositionTerms::Successor, MoveGenerator::MaxMoves> _successors;
    std::vector<std::uint32_t> _replay;  // the nodes StateOf plays again, deepest first
};

}  // namespace tenfold::solver
