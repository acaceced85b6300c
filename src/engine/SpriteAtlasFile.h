#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tenfold {

// One named picture inside an atlas image: its pixel rectangle, and the point it is placed by, as fractions of its
// width and height from its top-left corner (0.5, 0.5 is the centre).
struct AtlasSprite {
    std::string name;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    float pivotX = 0.5f;
    float pivotY = 0.5f;
};

// The index of a sprite atlas: the JSON file beside an atlas image that names the rectangles in it,
// {"sprites":[{"name":"blank","x":0,"y":0,"w":300,"h":450,"pivotX":0.5,"pivotY":0.5},...]} (pivots optional).
// A missing or damaged file gives an empty atlas and a log line; damaged entries are skipped, the rest kept.
class SpriteAtlasFile {
public:
    static SpriteAtlasFile Load(const std::filesystem::path& file);
    static SpriteAtlasFile Parse(std::string_view text, std::string_view source);
    bool Save(const std::filesystem::path& file) const;

    // Adds a sprite; false (and nothing added) when the name is taken or the rectangle is empty or negative.
    bool Add(const AtlasSprite& sprite);
    const AtlasSprite* Find(std::string_view name) const;
    const std::vector<AtlasSprite>& Sprites() const { return _sprites; }
    bool IsEmpty() const { return _sprites.empty(); }

private:
    std::vector<AtlasSprite> _sprites;
};

}  // namespace tenfold
