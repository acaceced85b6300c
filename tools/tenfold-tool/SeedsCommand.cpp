#include <iostream>

#include "rules/SeedListFile.h"
#include "solver/SeedListBuilder.h"
#include "tenfold-tool/ToolArguments.h"
#include "tenfold-tool/ToolCommand.h"

namespace tenfold {

// Builds the seed lists of data/seeds/ (or of --out DIR) on every core; the same counts always give the same files.
int RunSeedsCommand(std::span<const std::string> arguments) {
    const auto options =
        ToolArguments::Parse(arguments, {"out", "threads", "winnable", "quick", "pool", "first"});
    solver::SeedListCounts counts;
    bool valid = options.has_value();
    const auto count = [&](const char* name, int& field) {
        if (valid && options->Has(name)) {
            const auto value = options->Integer(name, 1, 1'000'000);
            valid = value.has_value();
            field = value ? static_cast<int>(*value) : field;
        }
    };
    int winnable = 0;
    count("winnable", winnable);
    count("quick", counts.quickGame);
    count("pool", counts.randomPool);
    count("first", counts.firstLevel);
    int threads = 0;
    count("threads", threads);
    if (!valid) {
        std::cerr << "usage: tenfold-tool seeds [--out DIR] [--threads T] [--winnable N] [--quick N] [--pool N] "
                     "[--first N]\n";
        return 2;
    }
    if (winnable > 0) {
        std::fill(std::begin(counts.winnable), std::end(counts.winnable), winnable);
    }
    const auto folder = options->Text("out").value_or(SeedListFile::DefaultFolder().string());
    for (const auto& name : solver::SeedListBuilder(counts, static_cast<unsigned>(threads)).WriteAll(folder)) {
        std::cout << name << "\n";
    }
    return 0;
}

}  // namespace tenfold
