#include "solver/TranspositionTable.h"

#include <algorithm>
#include <bit>

namespace tenfold::solver {

TranspositionTable::TranspositionTable(std::size_t slots) {
    const std::size_t buckets = std::bit_ceil(std::max<std::size_t>(slots / BucketSlots, 16));
    _buckets.resize(buckets);
    _mask = buckets - 1;
}

bool TranspositionTable::Insert(std::uint64_t hash) {
    if (hash == 0) {
        hash = 1;
    }
    // The low bits choose the bucket, the high ones the slot to give up, so the two do not go together.
    auto& slots = _buckets[static_cast<std::size_t>(hash) & _mask].slots;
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
    for (const std::uint64_t slot : _buckets[static_cast<std::size_t>(hash) & _mask].slots) {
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
