#pragma once

#include "rules/GameModes.h"

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace tenfold::solver {

// How many seeds each list of data/seeds/ gets.
struct SeedListCounts {
    int winnable[4] = {2000, 2000, 1000, 1000};  // one to four suits
    int quickGame = 200;                         // each one-suit deck of 1 ... 13 values
    int randomPool = 10000;
    int firstLevel = 10;
};

// How far a build of the lists has come, after each list.
struct SeedListProgress {
    int listsDone = 0;
    int listsTotal = 0;
    int seedsProven = 0;
};

// What a build of the lists wrote, and why it stopped when it could not write one.
struct SeedListWrite {
    std::vector<std::string> written;
    std::string error;
};

// Builds the seed lists from the same candidates in the same order on every run, solving them on every core, so the
// files depend only on the counts: candidate seeds 1, 2, 3, ... are kept in order while the solver wins them within
// the default budget, each with its solution.
class SeedListBuilder {
public:
    SeedListBuilder(SeedListCounts counts, unsigned threads) : _counts(counts), _threads(threads) {}

    // Writes every list into `folder`, each whole or not at all, telling `progress` after each one. Stops at the
    // first list it cannot write.
    SeedListWrite WriteAll(const std::filesystem::path& folder,
                           const std::function<void(const SeedListProgress&)>& progress = {}) const;

private:
    using ProvenSeeds = std::vector<std::pair<int, std::string>>;

    ProvenSeeds Winnable(GameModes mode, int valuesPerSuit, int count) const;
    ProvenSeeds FirstLevel() const;
    std::vector<int> RandomPool() const;

    SeedListCounts _counts;
    unsigned _threads;
};

}  // namespace tenfold::solver
