#pragma once

#include "solver/SolverMove.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace tenfold::solver {

// The expanded positions of one search, each as the node it came from and the move that led here: eight bytes a
// node, in fixed blocks so that growing never copies what is already there. The positions themselves are played
// again from these links when they are needed (StateCache keeps the recent ones).
class NodeStore {
public:
    static constexpr std::uint32_t NoParent = 0xFFFFFFFF;

    std::uint32_t Add(std::uint32_t parent, SolverMove move);
    std::uint32_t Size() const { return _size; }
    std::uint32_t Parent(std::uint32_t node) const { return LinkOf(node).parent; }
    SolverMove Move(std::uint32_t node) const;
    int Depth(std::uint32_t node) const { return LinkOf(node).depth; }
    std::size_t MemoryBytes() const { return _blocks.size() * sizeof(Block); }

    // The moves from the first position to `node`, in playing order.
    std::vector<SolverMove> PathTo(std::uint32_t node) const;

private:
    static constexpr std::uint32_t BlockSize = 1 << 12;

    struct Link {
        std::uint32_t parent;
        std::uint16_t depth;
        std::uint8_t index;
        std::uint8_t fromTo;  // source column in the high nibble, destination in the low; 0xFF for a deal
    };
    static_assert(sizeof(Link) == 8);
    struct Block {
        Link links[BlockSize];
    };

    const Link& LinkOf(std::uint32_t node) const { return _blocks[node / BlockSize]->links[node % BlockSize]; }

    std::vector<std::unique_ptr<Block>> _blocks;
    std::uint32_t _size = 0;
};

}  // namespace tenfold::solver
