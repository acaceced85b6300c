/*
 * Reads seed lists from JSON streams and names the files that hold them. Read gives a whole list
 * or none: SeedOf converts each entry, and the first one it refuses ends the load through Fail,
 * which logs the reason.
 */
#include "rules/SeedListFile.h"

#include "engine/Log.h"

#include <nlohmann/json.hpp>

#include <optional>

namespace tenfold {

namespace {

std::optional<int> SeedOf(const nlohmann::json& entry) {
    // A pair stands for its first element. An empty array stays as it is and fails the integer
    // test.
    const nlohmann::json& seed = entry.is_array() && !entry.empty() ? entry[0] : entry;
    if (!seed.is_number_integer()) {
        return std::nullopt;
    }
    // Fetched in 64 bits so that 3000000000 arrives whole and the range test can refuse it.
    const auto value = seed.get<std::int64_t>();
    if (value < INT32_MIN || value > INT32_MAX) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

std::vector<int> Fail(const std::string& name, const std::string& why) {
    Log::Error("SeedListFile", "Cannot load " + name + ": " + why);
    return {};
}

}  // namespace

std::filesystem::path SeedListFile::DefaultFolder() { return std::filesystem::path(TENFOLD_SOURCE_DATA_DIR) / "seeds"; }

std::string SeedListFile::WinnableFileName(int suits) { return "winnable_" + std::to_string(suits) + "suits.json"; }

std::string SeedListFile::QuickGameFileName(int valuesPerSuit) {
    return "quick_game_" + std::to_string(valuesPerSuit) + "values.json";
}

std::vector<int> SeedListFile::Read(std::istream& text, const std::string& name) {
    if (!text) {
        return Fail(name, "the file cannot be opened");
    }
    // With exceptions turned off, malformed text gives a discarded value, which is no object.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object() || !json.contains("seeds") || !json["seeds"].is_array()) {
        return Fail(name, "no \"seeds\" array");
    }
    std::vector<int> seeds;
    for (const auto& entry : json["seeds"]) {
        const auto seed = SeedOf(entry);
        if (!seed) {
            return Fail(name, "entry " + std::to_string(seeds.size()) + " is no seed");
        }
        seeds.push_back(*seed);
    }
    return seeds;
}

}  // namespace tenfold
