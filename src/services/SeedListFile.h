#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tenfold {

// The seed lists that come with the game (data/seeds/): a JSON object whose "seeds" array holds seeds, or
// [seed, solution] pairs where each seed is stored with the moves that prove it winnable.
class SeedListFile {
public:
    static std::filesystem::path DefaultFolder();
    static std::string WinnableFileName(int suits);
    static std::string QuickGameFileName(int valuesPerSuit);
    static std::string RandomPoolFileName() { return "random_pool.json"; }
    static std::string FirstLevelFileName() { return "first_level.json"; }

    // The seeds in file order; an unreadable or malformed file is logged and gives an empty list.
    static std::vector<int> Load(const std::filesystem::path& path);
};

}  // namespace tenfold
