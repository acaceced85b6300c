#include "solver/TranspositionTable.h"

#include <bit>

namespace tenfold::solver {

TranspositionTable::TranspositionTable(std::size_t expectedEntries) {
    const std::size_t capacity = std::bit_ceil(expectedEntries * 2 < 1024 ? std::size_t{1024} : expectedEntries * 2);
    _slots.assign(capacity, 0);
    _mask = capacity - 1;
}

bool TranspositionTable::Insert(std::uint64_t hash) {
    if (hash == 0) {
        hash = 1;
    }
    std::size_t slot = static_cast<std::size_t>(hash) & _mask;
    while (_slots[slot] != 0) {
        if (_slots[slot] == hash) {
            return false;
        }
        slot = (slot + 1) & _mask;
    }
    _slots[slot] = hash;
    if (++_size * 2 > _slots.size()) {
        Grow();
    }
    return true;
}

void TranspositionTable::Grow() {
    std::vector<std::uint64_t> old;
    old.swap(_slots);
    _slots.assign(old.size() * 2, 0);
    _mask = _slots.size() - 1;
    for (const std::uint64_t hash : old) {
        if (hash == 0) {
            continue;
        }
        std::size_t slot = static_cast<std::size_t>(hash) & _mask;
        while (_slots[slot] != 0) {
            slot = (slot + 1) & _mask;
        }
        _slots[slot] = hash;
    }
}

}  // namespace tenfold::solver
