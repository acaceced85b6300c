#pragma once

#include "solver/SolverMove.h"
#include "solver/SolverState.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace tenfold::solver {

// The expanded positions of one search, each with the position and move it came from. Stored in fixed blocks so
// that growing never copies what is already there.
class NodeStore {
public:
    static constexpr std::uint32_t NoParent = 0xFFFFFFFF;

    std::uint32_t Add(const SolverState& state, std::uint32_t parent, SolverMove move);
    const SolverState& State(std::uint32_t node) const { return BlockOf(node).states[node % BlockSize]; }
    std::uint32_t Size() const { return _size; }
    int Depth(std::uint32_t node) const { return BlockOf(node).links[node % BlockSize].depth; }
    std::size_t MemoryBytes() const { return _blocks.size() * sizeof(Block); }

    // The moves from the first position to `node`, in playing order.
    std::vector<SolverMove> PathTo(std::uint32_t node) const;

private:
    static constexpr std::uint32_t BlockSize = 1 << 14;

    struct Link {
        std::uint32_t parent;
        SolverMove move;
        std::uint16_t depth;
    };
    struct Block {
        SolverState states[BlockSize];
        Link links[BlockSize];
    };

    const Block& BlockOf(std::uint32_t node) const { return *_blocks[node / BlockSize]; }

    std::vector<std::unique_ptr<Block>> _blocks;
    std::uint32_t _size = 0;
};

}  // namespace tenfold::solver
