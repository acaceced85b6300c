/*
 * Keeps entries in buckets indexed by score, with two bounds that narrow the walk to the best and
 * the worst bucket in use. Push widens the bounds and makes room when the queue is full; Pop
 * raises the lower one. Both remove entries through Take, which recycles emptied chunks.
 */
#include "solver/OpenQueue.h"

#include <algorithm>

namespace tenfold::solver {

void OpenQueue::Push(int score, OpenEntry entry) {
    const auto index = static_cast<std::size_t>(std::max(score, LowestScore) - LowestScore);
    if (_size >= _capacity) {
        while (_buckets[_worst].empty()) {
            --_worst;
        }
        // Set even when the new entry is the one dropped, since either way a position is lost.
        _forgot = true;
        if (index >= _worst) {
            return;
        }
        Take(_buckets[_worst]);
    }
    if (index >= _buckets.size()) {
        _buckets.resize(index + 1);
    }
    // Bounds left over from an emptied queue no longer apply, so the first entry sets both. With a
    // capacity of 1 this also follows the Take above.
    if (_size == 0) {
        _best = _worst = index;
    }
    _best = std::min(_best, index);
    _worst = std::max(_worst, index);
    Bucket& bucket = _buckets[index];
    if (bucket.empty() || bucket.back()->count == ChunkSize) {
        if (_free.empty()) {
            _pool.push_back(std::make_unique<Chunk>());
            _free.push_back(_pool.back().get());
        }
        bucket.push_back(_free.back());
        _free.pop_back();
    }
    Chunk& chunk = *bucket.back();
    chunk.entries[chunk.count++] = entry;
    ++_size;
}

// Needs a non-empty queue, or the walk would run past the last bucket.
OpenEntry OpenQueue::Pop() {
    while (_buckets[_best].empty()) {
        ++_best;
    }
    return Take(_buckets[_best]);
}

OpenEntry OpenQueue::Take(Bucket& bucket) {
    Chunk& chunk = *bucket.back();
    const OpenEntry entry = chunk.entries[--chunk.count];
    // An emptied chunk leaves its bucket at once, so a bucket is empty exactly when it holds no
    // entries, which the walks in Push and Pop rely on.
    if (chunk.count == 0) {
        _free.push_back(&chunk);
        bucket.pop_back();
    }
    --_size;
    return entry;
}

std::size_t OpenQueue::MemoryBytes() const {
    std::size_t bytes = _pool.size() * (sizeof(Chunk) + sizeof(void*) * 2) + _buckets.capacity() * sizeof(Bucket);
    for (const Bucket& bucket : _buckets) {
        bytes += bucket.capacity() * sizeof(Chunk*);
    }
    return bytes;
}

}  // namespace tenfold::solver
