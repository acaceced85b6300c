#pragma once

#include "solver/SolverMove.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace tenfold::solver {

// A queued position: the move that leads to it from an expanded node.
struct OpenEntry {
    std::uint32_t parent;
    SolverMove move;
};

// The positions waiting to be expanded, one bucket per score, so that queueing one and taking the best cost the same
// at any size. Lower scores come first; within a score the newest, so that the search keeps to the line it is on
// while nothing scores better. Beyond its capacity it forgets the newest entry of its worst score: the entries that
// would be taken last, if ever. Once it has forgotten one, running out of entries proves nothing. Buckets are stacks
// of chunks from one pool, so that memory follows the entries held, not the most a bucket ever held.
class OpenQueue {
public:
    explicit OpenQueue(std::size_t capacity) : _capacity(capacity > 0 ? capacity : 1) {}

    void Push(int score, OpenEntry entry);
    bool Empty() const { return _size == 0; }
    OpenEntry Pop();

    std::size_t Size() const { return _size; }
    bool Forgot() const { return _forgot; }
    std::size_t MemoryBytes() const;

private:
    // Scores below this share the first bucket; evaluations may credit a position below zero.
    static constexpr int LowestScore = -1024;
    static constexpr std::size_t ChunkSize = 30;

    struct Chunk {
        OpenEntry entries[ChunkSize];
        std::uint32_t count = 0;
    };
    using Bucket = std::vector<Chunk*>;

    OpenEntry Take(Bucket& bucket);

    std::vector<Bucket> _buckets;
    std::vector<std::unique_ptr<Chunk>> _pool;
    std::vector<Chunk*> _free;
    std::size_t _capacity;
    std::size_t _size = 0;
    std::size_t _best = 0;   // no entry in a bucket below this
    std::size_t _worst = 0;  // no entry in a bucket above this
    bool _forgot = false;
};

}  // namespace tenfold::solver
