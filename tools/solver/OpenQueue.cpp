#include "solver/OpenQueue.h"

#include <algorithm>

namespace tenfold::solver {

void OpenQueue::Push(int score, OpenEntry entry) {
    const auto bucket = static_cast<std::size_t>(std::max(score, LowestScore) - LowestScore);
    if (_size >= _capacity) {
        while (_buckets[_worst].empty()) {
            --_worst;
        }
        if (bucket >= _worst) {
            _forgot = true;
            return;
        }
        ForgetWorst();
    }
    if (bucket >= _buckets.size()) {
        _buckets.resize(bucket + 1);
    }
    if (_size == 0) {
        _best = _worst = bucket;
    }
    _best = std::min(_best, bucket);
    _worst = std::max(_worst, bucket);
    _buckets[bucket].push_back(entry);
    ++_size;
}

OpenEntry OpenQueue::Pop() {
    while (_buckets[_best].empty()) {
        ++_best;
    }
    const OpenEntry entry = _buckets[_best].back();
    _buckets[_best].pop_back();
    --_size;
    return entry;
}

void OpenQueue::ForgetWorst() {
    _buckets[_worst].pop_back();
    --_size;
    _forgot = true;
}

std::size_t OpenQueue::MemoryBytes() const {
    std::size_t bytes = _buckets.capacity() * sizeof(std::vector<OpenEntry>);
    for (const auto& bucket : _buckets) {
        bytes += bucket.capacity() * sizeof(OpenEntry);
    }
    return bytes;
}

}  // namespace tenfold::solver
