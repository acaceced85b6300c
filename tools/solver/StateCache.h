#pragma once

#include "solver/SolverState.h"

#include <cstdint>
#include <vector>

namespace tenfold::solver {

// The positions of the most recently expanded nodes, one slot per node number modulo its size, so that the search
// rarely plays a path again to find the position a queued move starts from. Its size is fixed when it is made.
class StateCache {
public:
    explicit StateCache(int log2Slots);

    // The position of `node`, or null when its slot has gone to a later node.
    const SolverState* Find(std::uint32_t node) const;
    void Store(std::uint32_t node, const SolverState& state);
    std::size_t MemoryBytes() const { return _states.size() * sizeof(SolverState) + _nodes.size() * 4; }

private:
    static constexpr std::uint32_t Vacant = 0xFFFFFFFF;

    std::vector<SolverState> _states;
    std::vector<std::uint32_t> _nodes;
    std::uint32_t _mask;
};

}  // namespace tenfold::solver
