/*
 * Searches a deal row by row: the successors of the current row are scored and filtered against
 * the table of seen hashes, and the best new ones form the next row. Scoring works from a position
 * and a move, so a full state is built only for a successor that is kept. Each kept position also
 * gets a node linked to its parent, from which a winning line is read back. A row must be gathered
 * before it is thinned, and the rows swapped only after that.
 */
#include "solver/BeamSearch.h"

#include "solver/CompoundMove.h"
#include "solver/PositionTerms.h"

#include <algorithm>

namespace tenfold::solver {

namespace {

// A quarter more slots than nodes, up to 2^24: a budget of 800,000 asks for 1,000,000.
std::size_t BeamTableSlots(std::uint64_t budget) {
    const std::uint64_t wanted = budget + budget / 4;
    return static_cast<std::size_t>(std::min<std::uint64_t>(wanted, std::uint64_t{1} << 24));
}

}  // namespace

// Width and budget are raised to at least 1. The table is sized from the corrected budget, which
// works because _budget is declared before _seen.
BeamSearch::BeamSearch(const SolverLayout& layout, const EvaluatorWeights& weights, std::uint32_t width,
                       std::uint64_t budget, std::optional<Clock::time_point> deadline)
    : _game(SolverGame::FromLayout(layout)),
      _evaluator(weights),
      _width(std::max<std::uint32_t>(width, 1)),
      _budget(std::max<std::uint64_t>(budget, 1)),
      _deadline(deadline),
      _root(SolverState::FromLayout(layout)),
      _seen(BeamTableSlots(_budget)) {
    _row.reserve(_width);
    _next.reserve(_width);
}

SolverResult BeamSearch::Run() {
    SolverResult result;
    if (_root.IsWon(_game)) {
        result.outcome = SolverOutcome::Won;
        return result;
    }
    // With the root in the table, a line that leads back to the start is dropped as seen.
    _seen.Insert(Hash(_root));
    _row.push_back({_nodes.Add(NodeStore::NoParent, {}), _root});
    // The deadline is read only between rows, so a row once begun is finished. An empty row ends
    // the search without a win but proves nothing, since positions were discarded on the way.
    while (!_row.empty() && _nodes.Size() < _budget && (!_deadline || Clock::now() < *_deadline)) {
        if (Gather(result)) {
            return Finish(result);
        }
        KeepBest();
        std::swap(_row, _next);
    }
    return Finish(result);
}

bool BeamSearch::Gather(SolverResult& result) {
    _candidates.clear();
    for (std::uint32_t i = 0; i < _row.size(); ++i) {
        const SolverState& state = _row[i].state;
        const PositionTerms terms = PositionTerms::Of(state, _game, _evaluator);
        const int count = MoveGenerator::Generate(state, _game, MoveGenerator::Scope::Focused, _moves);
        for (int m = 0; m < count; ++m) {
            const auto [hash, score, won] = terms.Next(state, _moves[m], _game, _evaluator);
            if (won) {
                result.outcome = SolverOutcome::Won;
                // The winning move never becomes a node, so it is added to the path of its parent.
                auto path = _nodes.PathTo(_row[i].node);
                path.push_back(_moves[m]);
                result.solution = CompoundMove::ExpandAll(_root, path, _game);
                return true;
            }
            _seen.Prefetch(hash);
            _candidates.push_back({score, i, _moves[m], hash});
        }
    }
    // The table is asked once every lookup is on its way to memory.
    std::erase_if(_candidates, [this](const Candidate& candidate) { return _seen.Contains(candidate.hash); });
    return false;
}

// The best of the candidates go on, each position once; ties go by hash, which is as good as a draw.
void BeamSearch::KeepBest() {
    const auto better = [](const Candidate& a, const Candidate& b) {
        // Lower scores are better.
        return a.score != b.score ? a.score < b.score : a.hash < b.hash;
    };
    // Only the best few need an order; the rest are sorted only when positions reached twice leave the row short.
    const std::size_t sorted = std::min<std::size_t>(_candidates.size(), 2 * _width);
    const auto middle = _candidates.begin() + static_cast<long>(sorted);
    std::nth_element(_candidates.begin(), middle, _candidates.end(), better);
    std::sort(_candidates.begin(), middle, better);
    _next.clear();
    for (std::size_t c = 0; c < _candidates.size(); ++c) {
        if (_next.size() >= _width || _nodes.Size() >= _budget) {
            break;
        }
        if (c == sorted) {
            std::sort(_candidates.begin() + static_cast<long>(c), _candidates.end(), better);
        }
        const Candidate& candidate = _candidates[c];
        // Two candidates of one row can share a hash, as Gather only looks hashes up; the
        // better-scored one comes first and wins.
        if (!_seen.Insert(candidate.hash)) {
            continue;
        }
        // The index points into the old row, which must stay untouched until Run swaps.
        const Kept& from = _row[candidate.from];
        _next.push_back({_nodes.Add(from.node, candidate.move), from.state.Apply(candidate.move, _game)});
    }
}

// Used for the root alone; it must agree with the hashes from PositionTerms::Next for a return to
// the start to be recognised.
std::uint64_t BeamSearch::Hash(const SolverState& state) const {
    return state.Hash(state.DealsDone() >= _game.stockPiles);
}

SolverResult& BeamSearch::Finish(SolverResult& result) {
    result.nodes = _nodes.Size();
    // Counts capacity rather than size, since the vectors keep their largest allocation.
    result.peakBytes = _nodes.MemoryBytes() + _seen.MemoryBytes() +
                       (_row.capacity() + _next.capacity()) * sizeof(Kept) + _candidates.capacity() * sizeof(Candidate);
    if (_nodes.Size() >= _budget) {
        result.fullAttemptBytes = result.peakBytes;
        result.fullAttemptNodes = _nodes.Size();
    }
    return result;
}

}  // namespace tenfold::solver
