#include "solver/SearchAttempt.h"

#include "solver/CompoundMove.h"

#include <algorithm>
#include <bit>

namespace tenfold::solver {

namespace {

// A table of hashes with room for each position of the budget and a quarter more, and not beyond 128 MB: past that
// full buckets give up slots.
std::size_t TableSlots(std::uint64_t budget) {
    const std::uint64_t wanted = budget + budget / 4;
    return static_cast<std::size_t>(std::min<std::uint64_t>(wanted, std::uint64_t{1} << 24));
}

// Enough recent positions that a queued move's start is almost always at hand.
int CacheBits(std::uint64_t budget) { return std::clamp(static_cast<int>(std::bit_width(budget)) - 5, 10, 17); }

// The queue keeps as many entries as the budget has positions: those it forgets beyond that score worse than nearly
// all that the budget reaches.
std::size_t QueueCapacity(std::uint64_t budget) {
    return static_cast<std::size_t>(std::min<std::uint64_t>(budget, std::uint64_t{1} << 28));
}

constexpr std::uint32_t TimeCheckInterval = 1024;

}  // namespace

SearchAttempt::SearchAttempt(const SolverLayout& layout, const EvaluatorWeights& weights, MoveGenerator::Scope scope,
                             std::uint64_t budget, std::optional<Clock::time_point> deadline, int round)
    : _game(SolverGame::FromLayout(layout)),
      _scale(weights.scale),
      _round(round),
      _evaluator(weights),
      _budget(std::max<std::uint64_t>(budget, 1)),
      _deadline(deadline),
      _root(SolverState::FromLayout(layout)),
      _cache(CacheBits(_budget)),
      _expanded(TableSlots(_budget)),
      _open(QueueCapacity(_budget)),
      _scope(scope) {}

SolverResult SearchAttempt::Run() {
    SolverResult result;
    if (_root.IsWon(_game)) {
        result.outcome = SolverOutcome::Won;
        return result;
    }
    const PositionTerms rootTerms = PositionTerms::Of(_root, _game, _evaluator);
    _expanded.Insert(rootTerms.FullHash(_root));
    if (Expand(_root, rootTerms, NodeStore::NoParent, {}, result)) {
        return Finish(result);
    }
    while (!_open.Empty() && _nodes.Size() < _budget && !OutOfTime()) {
        const OpenEntry entry = _open.Pop();
        const SolverState state = StateOf(entry.parent).Apply(entry.move, _game);
        const PositionTerms terms = PositionTerms::Of(state, _game, _evaluator);
        // Reached again by another way after it was queued: the first to come out of the queue was the better.
        if (!_expanded.Insert(terms.FullHash(state))) {
            continue;
        }
        if (Expand(state, terms, entry.parent, entry.move, result)) {
            return Finish(result);
        }
    }
    result.outcome = _open.Empty() && !_open.Forgot() ? SolverOutcome::Lost : SolverOutcome::Unknown;
    return Finish(result);
}

// Stores the node and queues its successors not yet expanded; true when one of them is a win (then in `result`).
bool SearchAttempt::Expand(const SolverState& state, const PositionTerms& terms, std::uint32_t parent, SolverMove move,
                           SolverResult& result) {
    const std::uint32_t node = _nodes.Add(parent, move);
    _cache.Store(node, state);
    const int depth = _nodes.Depth(node) + 1;
    const int count = MoveGenerator::Generate(state, _game, _scope, _moves);
    // Hashes first, then the table: the lookups of all the successors are on their way to memory together.
    for (int i = 0; i < count; ++i) {
        _successors[i] = terms.Next(state, _moves[i], _game, _evaluator);
        if (_successors[i].won) {
            result.outcome = SolverOutcome::Won;
            auto path = _nodes.PathTo(node);
            path.push_back(_moves[i]);
            result.solution = CompoundMove::ExpandAll(_root, path, _game);
            return true;
        }
        _expanded.Prefetch(_successors[i].hash);
    }
    for (int i = 0; i < count; ++i) {
        const PositionTerms::Successor& next = _successors[i];
        if (_expanded.Contains(next.hash)) {
            continue;
        }
        const int jitter = _round == 0 ? 0 : static_cast<int>(std::rotl(next.hash, 7 * _round) >> 62);
        _open.Push(next.score * _scale + depth + jitter, {node, _moves[i]});
    }
    return false;
}

// The position of an expanded node: from the cache, or played again from the nearest ancestor found there.
SolverState SearchAttempt::StateOf(std::uint32_t node) {
    if (const SolverState* cached = _cache.Find(node)) {
        return *cached;
    }
    _replay.clear();
    const SolverState* start = nullptr;
    std::uint32_t at = node;
    for (; at != 0 && !(start = _cache.Find(at)); at = _nodes.Parent(at)) {
        _replay.push_back(at);
    }
    SolverState state = start != nullptr ? *start : _root;
    // The nodes on the way are kept too: the entries the queue gives next often start from the same line.
    for (auto step = _replay.rbegin(); step != _replay.rend(); ++step) {
        state = state.Apply(_nodes.Move(*step), _game);
        _cache.Store(*step, state);
    }
    return state;
}

bool SearchAttempt::OutOfTime() {
    if (!_deadline || ++_pops % TimeCheckInterval != 0) {
        return _timedOut;
    }
    _timedOut = _timedOut || Clock::now() >= *_deadline;
    return _timedOut;
}

SolverResult& SearchAttempt::Finish(SolverResult& result) {
    result.nodes = _nodes.Size();
    result.peakBytes = _nodes.MemoryBytes() + _cache.MemoryBytes() + _expanded.MemoryBytes() + _open.MemoryBytes();
    if (_nodes.Size() >= _budget) {
        result.fullAttemptBytes = result.peakBytes;
        result.fullAttemptNodes = _nodes.Size();
    }
    return result;
}

}  // namespace tenfold::solver
