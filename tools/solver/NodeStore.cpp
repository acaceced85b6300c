#include "solver/NodeStore.h"

#include <algorithm>

namespace tenfold::solver {

std::uint32_t NodeStore::Add(const SolverState& state, std::uint32_t parent, SolverMove move) {
    if (_size % BlockSize == 0) {
        _blocks.push_back(std::make_unique<Block>());
    }
    Block& block = *_blocks.back();
    block.states[_size % BlockSize] = state;
    const int depth = parent == NoParent ? 0 : Depth(parent) + 1;
    block.links[_size % BlockSize] = {parent, move, static_cast<std::uint16_t>(depth)};
    return _size++;
}

std::vector<SolverMove> NodeStore::PathTo(std::uint32_t node) const {
    std::vector<SolverMove> moves;
    while (node != NoParent) {
        const Link& link = BlockOf(node).links[node % BlockSize];
        if (link.parent != NoParent) {
            moves.push_back(link.move);
        }
        node = link.parent;
    }
    std::reverse(moves.begin(), moves.end());
    return moves;
}

}  // namespace tenfold::solver
