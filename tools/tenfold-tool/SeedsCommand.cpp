/*
 * Turns the command line into counts for the seed list builder and reports how the run went.
 * Options are parsed and checked before the builder runs, so a rejected argument exits with 2 and
 * nothing built. Names of written lists go to stdout, progress and errors to stderr.
 */
#include <chrono>
#include <cstdio>
#include <iostream>

#include "rules/SeedListFile.h"
#include "solver/SeedListBuilder.h"
#include "tenfold-tool/ToolArguments.h"
#include "tenfold-tool/ToolCommand.h"

namespace tenfold {

namespace {

constexpr const char* kUsage =
    "usage: tenfold-tool seeds [--out DIR] [--threads T] [--winnable N] [--quick N] [--pool N] [--first N]";

// One line on stderr per list written: how far, how fast, and about how long is left.
void ShowProgress(const solver::SeedListProgress& progress, std::chrono::steady_clock::time_point start) {
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Average time per finished list times the lists still to do: 10 s for 2 of 5 lists gives
    // about 15 s left.
    const double left = seconds / progress.listsDone * (progress.listsTotal - progress.listsDone);
    std::fprintf(stderr, "seeds: %d/%d lists, %d seeds proved, %.1f seeds/s, %.0f s so far, about %.0f s left\n",
                 progress.listsDone, progress.listsTotal, progress.seedsProven,
                 seconds > 0 ? progress.seedsProven / seconds : 0.0, seconds, left);
}

}  // namespace

// Builds the seed lists of data/seeds/ (or of --out DIR) on every core; the same counts always give the same files.
int RunSeedsCommand(std::span<const std::string> arguments) {
    const auto options =
        ParseOrExplain("seeds", kUsage, arguments, {"out", "threads", "winnable", "quick", "pool", "first"});
    if (!options) {
        return 2;
    }
    solver::SeedListCounts counts;
    std::string error;
    // Leaves the field alone when the option is absent or rejected. Once an error is set, later
    // options are skipped, so the first error is the one shown.
    const auto count = [&](const char* name, int& field) {
        if (error.empty() && options->Has(name)) {
            const auto value = options->Integer(name, 1, 1'000'000, error);
            field = value ? static_cast<int>(*value) : field;
        }
    };
    // 0 means not given, since a user can't enter less than 1.
    int winnable = 0;
    count("winnable", winnable);
    count("quick", counts.quickGame);
    count("pool", counts.randomPool);
    count("first", counts.firstLevel);
    int threads = 0;
    count("threads", threads);
    const auto folder = options->Text("out").value_or(SeedListFile::DefaultFolder().string());
    if (error.empty() && folder.empty()) {
        error = "--out needs a folder";
    }
    if (!error.empty()) {
        Explain("seeds", kUsage, error);
        return 2;
    }
    // One number replaces every entry of the array; without it the entries keep their defaults.
    if (winnable > 0) {
        std::fill(std::begin(counts.winnable), std::end(counts.winnable), winnable);
    }
    const auto start = std::chrono::steady_clock::now();
    const auto result = solver::SeedListBuilder(counts, static_cast<unsigned>(threads))
                            .WriteAll(folder, [start](const auto& progress) { ShowProgress(progress, start); });
    // Comes before the error check, so lists finished before a failure are still named.
    for (const auto& name : result.written) {
        std::cout << name << "\n";
    }
    if (!result.error.empty()) {
        std::cerr << "tenfold-tool seeds: " << result.error << "; the lists not written are left as they were\n";
        return 1;
    }
    return 0;
}

}  // namespace tenfold
