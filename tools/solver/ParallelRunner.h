#pragma once

#include <algorithm>
#include <atomic>
#include <functional>
#include <thread>
#include <vector>

namespace tenfold::solver {

// Runs job(i) for i = 0 ... count - 1 on `threads` threads (every core when 0), each index exactly once. Jobs write
// only their own results, so the outcome does not depend on the number of threads.
inline void RunParallel(int count, unsigned threads, const std::function<void(int)>& job) {
    if (threads == 0) {
        threads = std::max(1u, std::thread::hardware_concurrency());
    }
    std::atomic<int> next{0};
    std::vector<std::jthread> workers;
    for (unsigned t = 0; t < threads; ++t) {
        workers.emplace_back([&] {
            for (int i = next++; i < count; i = next++) {
                job(i);
            }
        });
    }
}

}  // namespace tenfold::solver
