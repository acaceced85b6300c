#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tenfold::solver {

// The positions already reached, kept as 64-bit hashes in a table of fixed size, so that a search never pays for
// growing it and its memory is known before it starts. Each hash has one bucket of eight slots (one cache line); when
// its bucket is full, a new hash takes the place of one of the eight, chosen by the hash itself. A forgotten position
// may be reached and expanded again: that costs time but never hides a line, so a search that runs out of positions
// has still seen them all. Hash 0 stands for an empty slot, so a position hashing to 0 is stored as 1. Two positions
// sharing a hash would make the second look seen; a lookup compares its hash with at most eight others, so that
// happens about once in 10^11 lookups.
class TranspositionTable {
public:
    static constexpr std::size_t BucketSlots = 8;

    // Room for at least `slots` hashes, rounded up to whole buckets.
    explicit TranspositionTable(std::size_t slots);

    // True when the hash was new (and is now stored).
    bool Insert(std::uint64_t hash);
    bool Contains(std::uint64_t hash) const;
    // Starts loading the hash's bucket, for a Contains or Insert soon after.
    void Prefetch(std::uint64_t hash) const { __builtin_prefetch(&_buckets[BucketOf(hash == 0 ? 1 : hash)]); }
    std::size_t Size() const { return _size; }
    std::uint64_t Evictions() const { return _evictions; }
    std::size_t MemoryBytes() const { return _buckets.size() * sizeof(Bucket); }

private:
    struct alignas(64) Bucket {
        std::array<std::uint64_t, BucketSlots> slots{};
    };

    std::size_t BucketOf(std::uint64_t hash) const;

    std::vector<Bucket> _buckets;
    std::size_t _size = 0;
    std::uint64_t _evictions = 0;
};

}  // namespace tenfold::solver
