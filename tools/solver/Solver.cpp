#include "solver/Solver.h"

#include "solver/CompoundMove.h"
#include "solver/MoveGenerator.h"
#include "solver/NodeStore.h"
#include "solver/SolverGame.h"
#include "solver/SolverState.h"
#include "solver/TranspositionTable.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace tenfold::solver {

namespace {

// A queued position: the move that leads to it from an expanded node, ordered by score and then oldest first.
struct OpenEntry {
    std::uint64_t key;
    std::uint32_t parent;
    SolverMove move;

    friend bool operator>(const OpenEntry& a, const OpenEntry& b) { return a.key > b.key; }
};

std::uint64_t OpenKey(int score, std::uint32_t sequence) {
    const auto biased = static_cast<std::uint64_t>(static_cast<std::int64_t>(score) + (std::int64_t{1} << 30));
    return biased << 32 | sequence;
}

class Search {
public:
    Search(const SolverLayout& layout, const EvaluatorWeights& weights, MoveGenerator::Scope scope,
           std::uint64_t budget)
        : _game(SolverGame::FromLayout(layout)),
          _scale(weights.scale),
          _evaluator(weights),
          _budget(budget),
          _seen(1 << 16),
          _scope(scope) {
        _root = SolverState::FromLayout(layout);
    }

    SolverResult Run() {
        SolverResult result;
        if (_root.IsWon(_game)) {
            result.outcome = SolverOutcome::Won;
            return result;
        }
        _seen.Insert(Hash(_root));
        if (Expand(_root, NodeStore::NoParent, {}, result)) {
            return Finish(result);
        }
        while (!_open.empty() && _nodes.Size() < _budget) {
            std::pop_heap(_open.begin(), _open.end(), std::greater<>{});
            const OpenEntry entry = _open.back();
            _open.pop_back();
            const SolverState state = _nodes.State(entry.parent).Apply(entry.move, _game);
            if (Expand(state, entry.parent, entry.move, result)) {
                return Finish(result);
            }
        }
        result.outcome = _open.empty() ? SolverOutcome::Lost : SolverOutcome::Unknown;
        return Finish(result);
    }

private:
    // Stores the position, queues its new successors; true when one of them is a win (then in `result`).
    bool Expand(const SolverState& state, std::uint32_t parent, SolverMove move, SolverResult& result) {
        const std::uint32_t node = _nodes.Add(state, parent, move);
        const int count = MoveGenerator::Generate(state, _game, _scope, _moves);
        for (int i = 0; i < count; ++i) {
            const SolverState next = state.Apply(_moves[i], _game);
            if (!_seen.Insert(Hash(next))) {
                continue;
            }
            if (next.IsWon(_game)) {
                result.outcome = SolverOutcome::Won;
                auto path = _nodes.PathTo(node);
                path.push_back(_moves[i]);
                result.solution = CompoundMove::ExpandAll(_root, path, _game);
                return true;
            }
            const int score = _evaluator.Score(next, _game) * _scale + _nodes.Depth(node) + 1;
            _open.push_back({OpenKey(score, _sequence++), node, _moves[i]});
            std::push_heap(_open.begin(), _open.end(), std::greater<>{});
        }
        return false;
    }

    std::uint64_t Hash(const SolverState& state) const {
        return state.Hash(state.DealsDone() >= _game.stockPiles);
    }

    SolverResult& Finish(SolverResult& result) {
        result.nodes = _nodes.Size();
        result.peakBytes = _nodes.MemoryBytes() + _seen.MemoryBytes() + _open.capacity() * sizeof(OpenEntry);
        return result;
    }

    SolverGame _game;
    int _scale;
    Evaluator _evaluator;
    std::uint64_t _budget;
    SolverState _root;
    NodeStore _nodes;
    TranspositionTable _seen;
    std::vector<OpenEntry> _open;
    std::uint32_t _sequence = 0;
    MoveGenerator::Scope _scope;
    MoveGenerator::MoveList _moves;
};

}  // namespace

Solver::Solver(SolverSettings settings) : _settings(std::move(settings)) {
    if (_settings.attempts.empty()) {
        _settings.attempts.emplace_back();
    }
}

SolverResult Solver::Solve(const SolverLayout& layout) const {
    SolverResult result;
    const auto attempts = static_cast<std::uint64_t>(_settings.attempts.size());
    for (std::uint64_t i = 0; i < attempts && result.nodes < _settings.nodeBudget; ++i) {
        const std::uint64_t share = (_settings.nodeBudget - result.nodes) / (attempts - i);
        SolverResult attempt =
            Search(layout, _settings.attempts[i], MoveGenerator::Scope::Focused, std::max<std::uint64_t>(share, 1))
                .Run();
        attempt.nodes += result.nodes;
        attempt.peakBytes = std::max(attempt.peakBytes, result.peakBytes);
        result = std::move(attempt);
        if (result.outcome != SolverOutcome::Unknown) {
            break;
        }
    }
    if (result.outcome != SolverOutcome::Lost) {
        return result;
    }
    // The focused moves ran out; only the whole set of moves can tell a lost deal.
    if (result.nodes >= _settings.nodeBudget) {
        result.outcome = SolverOutcome::Unknown;
        return result;
    }
    SolverResult all =
        Search(layout, _settings.attempts.front(), MoveGenerator::Scope::All, _settings.nodeBudget - result.nodes).Run();
    all.nodes += result.nodes;
    all.peakBytes = std::max(all.peakBytes, result.peakBytes);
    return all;
}

}  // namespace tenfold::solver
