#include "solver/TranspositionTable.h"

#include <algorithm>

namespace tenfold::solver {

TranspositionTable::TranspositionTable(std::size_t slots) {
    _buckets.resize(std::clamp<std::size_t>((slots + BucketSlots - 1) / BucketSlots, 16, std::size_t{1} << 32));
}

// The low half of the hash scaled to the number of buckets, which need not be a power of two.
std::size_t TranspositionTable::BucketOf(std::uint64_t hash) const {
    return static_cast<std::size_t>(((hash & 0xFFFFFFFFULL) * _buckets.size()) >> 32);
}

bool TranspositionTable::Insert(std::uint64_t hash) {
    if (hash == 0) {
        hash = 1;
    }
    // The low bits choose the bucket, the high ones the slot to give up, so the two do not go together.
    auto& slots = _buckets[BucketOf(hash)].slots;
    for (std::uint64_t& slot : slots) {
        if (slot == hash) {
            return false;
        }
        if (slot == 0) {
            slot = hash;
            ++_size;
            return true;
        }
    }
    slots[hash >> 61] = hash;
    ++_evictions;
    return true;
}

bool TranspositionTable::Contains(std::uint64_t hash) const {
    hash = hash == 0 ? 1 : hash;
    for (const std::uint64_t slot : _buckets[BucketOf(hash)].slots) {
        if (slot == hash) {
            return true;
        }
        if (slot == 0) {
            return false;
        }
    }
    return false;
}

}  // namespace tenfold::solver
