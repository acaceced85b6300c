/*
 * Turns a JSON atlas index into a list of uniquely named rectangles and back. Load reads the file
 * whole and hands the text to Parse, which puts each entry through two gates: ReadSprite checks
 * types and ranges, Add refuses empty rectangles and taken names. Save writes the same keys that
 * ReadSprite looks for.
 */
#include "engine/SpriteAtlasFile.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/Log.h"

namespace tenfold {

namespace {

// Far beyond any texture a renderer accepts; larger numbers can only come from a damaged file.
constexpr long long kLargestCoordinate = 1 << 16;

// Fills the sprite as it reads, so after a false return it may be half filled and must be thrown
// away.
bool ReadSprite(const nlohmann::json& entry, AtlasSprite& sprite) {
    if (!entry.is_object()) return false;
    const auto name = entry.find("name");
    if (name == entry.end() || !name->is_string()) return false;
    sprite.name = name->get<std::string>();
    int* const fields[] = {&sprite.x, &sprite.y, &sprite.width, &sprite.height};
    const char* const keys[] = {"x", "y", "w", "h"};
    for (int i = 0; i < 4; ++i) {
        const auto value = entry.find(keys[i]);
        if (value == entry.end() || !value->is_number_integer()) return false;
        // Read wide and range-checked before narrowing: 4294967297 cut straight down to a 32-bit
        // int would pass as 1. Zero gets through here even as a width; Add turns that down.
        const long long number = value->get<long long>();
        if (number < 0 || number > kLargestCoordinate) return false;
        *fields[i] = int(number);
    }
    // A pivot never rejects a sprite: absent or not a number leaves the default 0.5, and 1.7 is
    // clamped to 1.
    for (auto [key, pivot] : {std::pair{"pivotX", &sprite.pivotX}, std::pair{"pivotY", &sprite.pivotY}}) {
        const auto value = entry.find(key);
        if (value != entry.end() && value->is_number()) *pivot = std::clamp(value->get<float>(), 0.0f, 1.0f);
    }
    return true;
}

}  // namespace

SpriteAtlasFile SpriteAtlasFile::Load(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        Log::Error("SpriteAtlasFile", "missing atlas index " + file.string() + ", the atlas is empty");
        return {};
    }
    std::stringstream text;
    text << stream.rdbuf();
    return Parse(text.str(), file.string());
}

SpriteAtlasFile SpriteAtlasFile::Parse(std::string_view text, std::string_view source) {
    // With exceptions turned off, broken JSON comes back as a discarded value. The tests below run
    // in order: operator[] on a const object needs the key to exist, so contains must come first.
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object() || !root.contains("sprites") || !root["sprites"].is_array()) {
        Log::Error("SpriteAtlasFile", "damaged atlas index " + std::string(source) + " (no sprite list), the atlas is empty");
        return {};
    }
    SpriteAtlasFile atlas;
    int skipped = 0;
    for (const nlohmann::json& entry : root["sprites"]) {
        AtlasSprite sprite;
        // Of two entries with one name the first stays and the second is counted as skipped.
        if (!ReadSprite(entry, sprite) || !atlas.Add(sprite)) ++skipped;
    }
    if (skipped > 0)
        Log::Warning("SpriteAtlasFile", "skipped " + std::to_string(skipped) + " damaged or repeated sprites in " + std::string(source));
    return atlas;
}

bool SpriteAtlasFile::Save(const std::filesystem::path& file) const {
    // The ordered variant writes keys in the order given here; plain json would sort them by name.
    nlohmann::ordered_json sprites = nlohmann::ordered_json::array();
    for (const AtlasSprite& sprite : _sprites)
        sprites.push_back({{"name", sprite.name}, {"x", sprite.x}, {"y", sprite.y}, {"w", sprite.width},
            {"h", sprite.height}, {"pivotX", sprite.pivotX}, {"pivotY", sprite.pivotY}});
    std::error_code error;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    stream << nlohmann::ordered_json{{"sprites", sprites}}.dump() << '\n';
    if (!stream) Log::Error("SpriteAtlasFile", "cannot write atlas index " + file.string());
    return bool(stream);
}

bool SpriteAtlasFile::Add(const AtlasSprite& sprite) {
    if (sprite.x < 0 || sprite.y < 0 || sprite.width <= 0 || sprite.height <= 0 || Find(sprite.name) != nullptr)
        return false;
    _sprites.push_back(sprite);
    return true;
}

// The pointer leads into the vector, so a later Add may leave it dangling.
const AtlasSprite* SpriteAtlasFile::Find(std::string_view name) const {
    const auto found = std::find_if(_sprites.begin(), _sprites.end(), [&](const AtlasSprite& s) { return s.name == name; });
    return found == _sprites.end() ? nullptr : &*found;
}

}  // namespace tenfold
