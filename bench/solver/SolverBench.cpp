// A timed run of the solver over a fixed sample of deals per mode, every core busy and one deal per thread at a
// time. Prints one table row per mode: the share won, lost and unknown within the node budget, the share won within
// the mode's time target, median and 95th-percentile time, expanded positions per second of one thread, and the peak
// memory of one search.
//
//   solver-bench [--suits M] [--count N] [--budget B] [--threads T] [--first SEED]

#include "solver/DealSolver.h"
#include "solver/ParallelRunner.h"

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace tenfold;
using namespace tenfold::solver;

struct Options {
    int suits = 0;  // every mode
    int count = 500;
    long long budget = 0;  // the mode's default
    unsigned threads = 0;
    int first = 100001;  // away from the seeds the lists and the tuning used
};

double TargetMilliseconds(int suits) {
    const double targets[] = {500, 1000, 1500, 2000};
    return targets[suits - 1];
}

void RunMode(int suits, const Options& options) {
    const auto mode = static_cast<GameModes>(suits);
    const std::uint64_t budget = options.budget > 0 ? static_cast<std::uint64_t>(options.budget) : DefaultBudget(mode);
    std::vector<DealSolution> deals(static_cast<std::size_t>(options.count));
    RunParallel(options.count, options.threads,
                [&](int i) { deals[i] = SolveDeal(options.first + i, mode, 13, budget); });
    int won = 0, lost = 0, wonInTime = 0;
    double totalMs = 0;
    std::uint64_t nodes = 0;
    std::size_t peak = 0;
    std::vector<double> times;
    for (const DealSolution& deal : deals) {
        won += deal.result.outcome == SolverOutcome::Won;
        lost += deal.result.outcome == SolverOutcome::Lost;
        wonInTime += deal.result.outcome == SolverOutcome::Won && deal.milliseconds <= TargetMilliseconds(suits);
        totalMs += deal.milliseconds;
        nodes += deal.result.nodes;
        peak = std::max(peak, deal.result.peakBytes);
        times.push_back(deal.milliseconds);
    }
    std::sort(times.begin(), times.end());
    const auto share = [&](int n) { return 100.0 * n / options.count; };
    std::printf("| %d | %d | %llu | %.1f%% | %.1f%% | %.1f%% | %.1f%% (%.1f s) | %.0f | %.0f | %.0f | %.0f |\n", suits,
                options.count, static_cast<unsigned long long>(budget), share(won), share(lost),
                share(options.count - won - lost), share(wonInTime), TargetMilliseconds(suits) / 1000,
                times[times.size() / 2], times[times.size() * 95 / 100], nodes / (totalMs / 1000),
                static_cast<double>(peak) / (1 << 20));
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        const long long value = std::atoll(argv[i + 1]);
        if (name == "--suits") {
            options.suits = static_cast<int>(value);
        } else if (name == "--count") {
            options.count = static_cast<int>(value);
        } else if (name == "--budget") {
            options.budget = value;
        } else if (name == "--threads") {
            options.threads = static_cast<unsigned>(value);
        } else if (name == "--first") {
            options.first = static_cast<int>(value);
        }
    }
    if (options.count < 1 || options.suits < 0 || options.suits > 4) {
        std::fprintf(stderr, "usage: solver-bench [--suits M] [--count N] [--budget B] [--threads T] [--first S]\n");
        return 2;
    }
    std::printf("| suits | deals | node budget | won | lost | unknown | won within target | median ms | p95 ms | "
                "positions/s per thread | peak MB per search |\n|---|---|---|---|---|---|---|---|---|---|---|\n");
    for (int suits = 1; suits <= 4; ++suits) {
        if (options.suits == 0 || options.suits == suits) {
            RunMode(suits, options);
        }
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("\nprocess peak resident memory: %.0f MB\n", usage.ru_maxrss / 1024.0);
    return 0;
}
