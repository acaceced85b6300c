#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/FontLibrary.h"
#include "engine/RichText.h"

namespace tenfold {

enum class TextAlignment { Left, Center, Right };

struct TextLayoutSettings {
    FontFace face = FontFace::Sans;
    int pixelSize = 32;
    // Lines break at spaces to stay within this many pixels; 0 keeps each paragraph on one line.
    int maxWidth = 0;
    TextAlignment alignment = TextAlignment::Left;
    float lineSpacing = 1.0f;
    bool upperCase = false;
    Color defaultColor = Color::White();
    // Width over height of an inline sprite by name; square when not given or unknown (0).
    std::function<float(const std::string&)> spriteAspect;
};

// A stretch of one line in one style, positioned in pixels from the text's top-left.
struct LaidOutRun {
    std::string text;
    Color color;
    FontFace face = FontFace::Sans;
    int x = 0;
    int y = 0;
    int width = 0;
};

// An inline sprite as high as the font's ascent, in its own shape and colours.
struct LaidOutSprite {
    std::string name;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct TextLayoutResult {
    std::vector<LaidOutRun> runs;
    std::vector<LaidOutSprite> sprites;
    int width = 0;
    int height = 0;
    int lineCount = 0;
};

// Breaks marked-up text into lines and runs measured with the real fonts.
TextLayoutResult LayoutText(const std::vector<RichTextSpan>& spans, FontLibrary& fonts,
                            const TextLayoutSettings& settings);

}  // namespace tenfold
