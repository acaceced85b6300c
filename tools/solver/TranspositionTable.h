#pragma once

#include <cstdint>
#include <vector>

namespace tenfold::solver {

// The set of positions already reached, kept as 64-bit hashes in one open-addressing table that doubles when half
// full. Hash 0 stands for an empty slot, so a position hashing to 0 is stored as 1. Two positions sharing a hash
// would make the second look seen; with a million positions that happens about once in 10^7 searches.
class TranspositionTable {
public:
    explicit TranspositionTable(std::size_t expectedEntries);

    // True when the hash was new (and is now stored).
    bool Insert(std::uint64_t hash);
    std::size_t Size() const { return _size; }
    std::size_t MemoryBytes() const { return _slots.capacity() * sizeof(std::uint64_t); }

private:
    void Grow();

    std::vector<std::uint64_t> _slots;
    std::size_t _mask = 0;
    std::size_t _size = 0;
};

}  // namespace tenfold::solver
