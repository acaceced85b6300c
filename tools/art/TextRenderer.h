#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <utility>

#include "art/Mask.h"
#include "art/Path.h"

typedef struct _TTF_Font TTF_Font;

namespace tenfold::art {

// Glyph coverage from the DejaVu fonts through SDL_ttf, placed by the ink it really covers rather than by font
// metrics, so that a letter can be centred or aligned to a corner exactly.
class TextRenderer {
public:
    explicit TextRenderer(std::filesystem::path fontsFolder);
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // False when SDL_ttf or a font could not be opened (then every text is empty and logged).
    bool IsReady() const { return _ready; }

    // `text` in `fontFile` with its ink `inkHeight` pixels tall (narrowed to at most `maxInkWidth` when that is
    // positive); the ink box's point at fractions `align` of its size lies at `anchor`.
    Mask Draw(const std::string& fontFile, const std::string& text, float inkHeight, Point anchor, Point align,
        int width, int height, float maxInkWidth = 0.0f);

private:
    struct Ink {
        Mask coverage;
        int left = 0, top = 0, right = 0, bottom = 0;
    };
    TTF_Font* Font(const std::string& fontFile, int size);
    Ink Render(const std::string& fontFile, const std::string& text, int size);

    std::filesystem::path _fontsFolder;
    std::map<std::pair<std::string, int>, TTF_Font*> _fonts;
    bool _ready = false;
};

}  // namespace tenfold::art
