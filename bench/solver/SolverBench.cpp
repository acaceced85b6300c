// A timed run of the solver over a fixed sample of deals per suit count, each deal on one thread. Prints one table
// per setting (the defaults, then a cap of time per deal) with a row per suit count: the deals won, proven lost
// and undecided, those settled within a second, median and 95th-percentile time, positions expanded a second of one
// thread, the peak memory of one search and its bytes a position.
//
// The deals run one after another unless --threads asks for more. Times are given as the solving thread's time on
// its core, which other work on the machine does not stretch, and as wall time, which it does; the cap is core time.

#include "solver/DealSolver.h"
#include "solver/ParallelRunner.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace tenfold;
using namespace tenfold::solver;

constexpr const char* Usage =
    "usage: solver-bench [--suits M] [--count N] [--first SEED] [--threads T] [--budget B] [--cap S] [--classic]\n"
    "                    [--single] [--each]\n"
    "  --suits M     one suit count (1 to 4); every one when left out\n"
    "  --count N     deals per suit count (500)\n"
    "  --first SEED  first seed of the sample (900001: away from the seed lists and the tuning runs)\n"
    "  --threads T   deals solved at once, each on its own thread (1)\n"
    "  --budget B    positions a deal may expand at the defaults (the suit count's own default)\n"
    "  --cap S       seconds of a core a deal may take in the second table, with no limit of positions (10; 0 for\n"
    "                no table)\n"
    "  --classic     the stock may only be dealt with every column filled\n"
    "  --single      one best-first search of the whole budget in the first table, no beams: the rate and the bytes\n"
    "                a position of a search as it grows\n"
    "  --each        a line on the error stream for each deal not won: its seed, outcome, positions expanded and\n"
    "                time of a core\n";

struct Options {
    int suits = 0;
    int count = 500;
    int first = 900001;
    unsigned threads = 1;
    long long budget = 0;
    double cap = 10;
    bool classic = false;
    bool single = false;
    bool each = false;
};

template <typename Number>
bool Read(std::string_view text, Number& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size();
}

std::optional<Options> Parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view name = argv[i];
        if (name == "--classic" || name == "--single" || name == "--each") {
            (name == "--classic" ? options.classic : name == "--single" ? options.single : options.each) = true;
            continue;
        }
        if (i + 1 >= argc) {
            return std::nullopt;
        }
        const std::string_view value = argv[++i];
        bool read = false;
        if (name == "--suits") {
            read = Read(value, options.suits) && options.suits >= 1 && options.suits <= 4;
        } else if (name == "--count") {
            read = Read(value, options.count) && options.count >= 1;
        } else if (name == "--first") {
            read = Read(value, options.first);
        } else if (name == "--threads") {
            read = Read(value, options.threads) && options.threads >= 1;
        } else if (name == "--budget") {
            read = Read(value, options.budget) && options.budget >= 1;
        } else if (name == "--cap") {
            read = Read(value, options.cap) && options.cap >= 0;
        }
        if (!read) {
            return std::nullopt;
        }
    }
    return options;
}

double Percentile(std::vector<double> values, int percent) {
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, values.size() * static_cast<std::size_t>(percent) / 100)];
}

void RunMode(int suits, const Options& options, const DealSolveOptions& solve) {
    const auto mode = static_cast<GameModes>(suits);
    std::vector<DealSolution> deals(static_cast<std::size_t>(options.count));
    RunParallel(options.count, options.threads,
                [&](int i) { deals[i] = SolveDeal(options.first + i, mode, 13, solve); });
    int won = 0, lost = 0, settledInASecond = 0;
    double cpuSeconds = 0, bytesPerNode = 0;
    std::uint64_t nodes = 0;
    std::size_t peak = 0;
    std::vector<double> times, cpuTimes;
    for (const DealSolution& deal : deals) {
        const bool settled = deal.result.outcome != SolverOutcome::Unknown;
        won += deal.result.outcome == SolverOutcome::Won;
        lost += deal.result.outcome == SolverOutcome::Lost;
        settledInASecond += settled && deal.cpuMilliseconds <= 1000;
        cpuSeconds += deal.cpuMilliseconds / 1000;
        nodes += deal.result.nodes;
        peak = std::max(peak, deal.result.peakBytes);
        // A search that stopped early holds memory for positions it never reached; only full ones give the rate.
        if (deal.result.fullAttemptNodes > 0) {
            bytesPerNode = std::max(bytesPerNode, static_cast<double>(deal.result.fullAttemptBytes) /
                                                      static_cast<double>(deal.result.fullAttemptNodes));
        }
        times.push_back(deal.milliseconds / 1000);
        cpuTimes.push_back(deal.cpuMilliseconds / 1000);
    }
    if (options.each) {
        for (int i = 0; i < options.count; ++i) {
            const DealSolution& deal = deals[static_cast<std::size_t>(i)];
            if (deal.result.outcome != SolverOutcome::Won) {
                std::fprintf(stderr, "seed %d: %s, %llu positions, %.3f s of a core\n", options.first + i,
                             std::string(OutcomeName(deal.result.outcome)).c_str(),
                             static_cast<unsigned long long>(deal.result.nodes), deal.cpuMilliseconds / 1000);
            }
        }
    }
    const auto share = [&](int n) { return 100.0 * n / options.count; };
    // Without a search that spent its whole budget there is no figure to give, rather than a zero.
    char bytesColumn[32] = "none spent its budget";
    if (bytesPerNode > 0) {
        std::snprintf(bytesColumn, sizeof bytesColumn, "%.1f", bytesPerNode);
    }
    std::printf("| %d | %d | %.1f%% | %.1f%% | %.1f%% | %.1f%% | %.3f / %.3f | %.3f / %.3f | %.0f | %.1f | %s |\n",
                suits, options.count, share(won), share(lost), share(options.count - won - lost),
                share(settledInASecond), Percentile(cpuTimes, 50), Percentile(times, 50), Percentile(cpuTimes, 95),
                Percentile(times, 95), cpuSeconds > 0 ? nodes / cpuSeconds : 0.0,
                static_cast<double>(peak) / (1 << 20), bytesColumn);
    std::fflush(stdout);
}

void RunTable(const Options& options, const DealSolveOptions& solve, const std::string& title) {
    std::printf("\n%s, %s rule, seeds %d to %d, %u thread%s\n\n", title.c_str(), options.classic ? "classic" : "game",
                options.first, options.first + options.count - 1, options.threads, options.threads == 1 ? "" : "s");
    std::printf("| suits | deals | won | lost | undecided | settled within 1 s of a core | median s (core / wall) | "
                "p95 s (core / wall) | positions/s of a core | peak MB | bytes/position |\n"
                "|---|---|---|---|---|---|---|---|---|---|---|\n");
    for (int suits = 1; suits <= 4; ++suits) {
        if (options.suits == 0 || options.suits == suits) {
            RunMode(suits, options, solve);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--help") {
            std::fputs(Usage, stdout);
            return 0;
        }
    }
    const auto options = Parse(argc, argv);
    if (!options) {
        std::fputs(Usage, stderr);
        return 2;
    }
    DealSolveOptions defaults;
    defaults.budget = static_cast<std::uint64_t>(options->budget);
    defaults.classic = options->classic;
    defaults.singleSearch = options->single;
    const std::string budget = options->budget > 0 ? "Budget " + std::to_string(options->budget) : "Defaults";
    RunTable(*options, defaults, options->single ? budget + ", one best-first search" : budget);
    if (options->cap > 0) {
        DealSolveOptions capped;
        capped.seconds = options->cap;
        capped.classic = options->classic;
        char title[64];
        std::snprintf(title, sizeof title, "Cap of %g s a deal", options->cap);
        RunTable(*options, capped, title);
    }
    return 0;
}
