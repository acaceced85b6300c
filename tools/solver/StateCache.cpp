/*
 * A direct-mapped cache: the low bits of a node number pick its slot, and Store overwrites what
 * was there. Find compares the full number kept beside the state, so an overwritten node gives
 * null and not another node's position.
 */
#include "solver/StateCache.h"

namespace tenfold::solver {

StateCache::StateCache(int log2Slots)
    : _states(std::size_t{1} << log2Slots), _nodes(std::size_t{1} << log2Slots, Vacant),
      _mask((std::uint32_t{1} << log2Slots) - 1) {}

const SolverState* StateCache::Find(std::uint32_t node) const {
    // With log2Slots 4 the mask is 15, so nodes 5 and 21 share slot 5 and the later Store wins.
    const std::uint32_t slot = node & _mask;
    return _nodes[slot] == node ? &_states[slot] : nullptr;
}

void StateCache::Store(std::uint32_t node, const SolverState& state) {
    const std::uint32_t slot = node & _mask;
    _nodes[slot] = node;
    _states[slot] = state;
}

}  // namespace tenfold::solver
