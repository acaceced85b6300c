/*
 * Keeps a search tree as links from each node to its parent, packed by Add and unpacked by Move.
 * Nodes are numbered in the order they are added, so a parent must be added before its children.
 */
#include "solver/NodeStore.h"

#include <algorithm>

namespace tenfold::solver {

std::uint32_t NodeStore::Add(std::uint32_t parent, SolverMove move) {
    if (_size % BlockSize == 0) {
        _blocks.push_back(std::make_unique<Block>());
    }
    const int depth = parent == NoParent ? 0 : std::min(Depth(parent) + 1, 0xFFFF);
    // Column 3 to column 10 packs as 0x3A; 0xFF would be 15 to 15, which no move between two
    // different columns gives.
    const auto fromTo =
        move.IsDeal() ? std::uint8_t{0xFF} : static_cast<std::uint8_t>(move.from << 4 | (move.to & 0x0F));
    _blocks.back()->links[_size % BlockSize] = {parent, static_cast<std::uint16_t>(depth), move.index, fromTo};
    return _size++;
}

SolverMove NodeStore::Move(std::uint32_t node) const {
    const Link& link = LinkOf(node);
    if (link.fromTo == 0xFF) {
        return SolverMove::StockDeal();
    }
    return {static_cast<std::uint8_t>(link.fromTo >> 4), link.index, static_cast<std::uint8_t>(link.fromTo & 0x0F)};
}

std::vector<SolverMove> NodeStore::PathTo(std::uint32_t node) const {
    std::vector<SolverMove> moves;
    // The root is left out, since its stored move has no position before it.
    for (; node != NoParent && Parent(node) != NoParent; node = Parent(node)) {
        moves.push_back(Move(node));
    }
    std::reverse(moves.begin(), moves.end());
    return moves;
}

}  // namespace tenfold::solver
