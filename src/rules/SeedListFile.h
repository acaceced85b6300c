#pragma once

#include <filesystem>
#include <istream>
#include <string>
#include <vector>

namespace tenfold {

// The seed lists that come with the game (data/seeds/): a JSON object whose "seeds" array holds seeds, or
// [seed, solution] pairs where each seed is stored with the moves that prove it winnable. The rules never open a
// file themselves: whoever reads a list from the disk hands its stream to Read.
class SeedListFile {
public:
    static std::filesystem::path DefaultFolder();
    static std::string WinnableFileName(int suits);
    static std::string QuickGameFileName(int valuesPerSuit);
    static std::string RandomPoolFileName() { return "random_pool.json"; }
    static std::string FirstLevelFileName() { return "first_level.json"; }

    // The seeds in file order; a stream that could not be opened or a malformed list is logged under `name` and
    // gives an empty list.
    static std::vector<int> Read(std::istream& text, const std::string& name);
};

}  // namespace tenfold
