#pragma once

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace tenfold {

// Runs `work(i)` for every i below `count` on every core at once, for pictures that are made independently of each
// other; returns when all are done.
template <typename Work>
void ForEachOnEveryCore(int count, const Work& work) {
    if (count <= 0) {
        return;
    }
    std::atomic<int> next{0};
    auto run = [&] {
        for (int i = next++; i < count; i = next++) {
            work(i);
        }
    };
    const unsigned helpers = std::min(std::clamp(std::thread::hardware_concurrency(), 1u, 8u), unsigned(count)) - 1;
    std::vector<std::thread> threads;
    for (unsigned i = 0; i < helpers; ++i) {
        threads.emplace_back(run);
    }
    run();
    for (auto& thread : threads) {
        thread.join();
    }
}

}  // namespace tenfold
