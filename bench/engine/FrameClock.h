#pragma once

#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace tenfold {

// What the frame benchmarks read their times from.

inline double Milliseconds(std::chrono::steady_clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

// The main thread's own processor time: on a machine busy with other work, a frame's wall time also holds the time
// the thread waited for a core.
inline double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// The median and the worst of a run's frames, as the counters "median_NAME" and "worst_NAME".
inline void ReportMedianAndWorst(benchmark::State& state, std::vector<double> frames, const char* name) {
    std::sort(frames.begin(), frames.end());
    state.counters[std::string("median_") + name] = frames[frames.size() / 2];
    state.counters[std::string("worst_") + name] = frames.back();
}

}  // namespace tenfold
