/*
 * Lays out styled spans in three passes. Tokenize cuts them into measured words, runs of spaces,
 * sprites and breaks; LayoutText then fills lines greedily up to maxWidth, and finally walks each
 * line from left to right, giving every token an x and y and joining neighbours of one style into
 * a single run. All widths are whole pixels measured before lines are formed, so the later passes
 * only add them up.
 */
#include "engine/TextLayout.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "engine/Utf8.h"

namespace tenfold {
namespace {

// One unbreakable piece: a word, the spaces after it, a sprite, or a line break.
struct Token {
    std::string text;
    bool isSprite = false;
    bool isBreak = false;
    bool isSpace = false;
    Color color;
    FontFace face = FontFace::Sans;
    int width = 0;
};

// A face without a bold partner here, such as one already bold, comes back as it is.
FontFace Emboldened(FontFace face) {
    if (face == FontFace::Sans) {
        return FontFace::SansBold;
    }
    if (face == FontFace::Serif) {
        return FontFace::SerifBold;
    }
    return face;
}

// A missing font, an empty text or a failed measurement counts as width 0, so the layout carries
// on and the token just takes no room.
int Measure(FontLibrary& fonts, FontFace face, int pixelSize, const std::string& text) {
    TTF_Font* font = fonts.Get(face, pixelSize);
    int width = 0;
    int height = 0;
    if (!font || text.empty() || TTF_SizeUTF8(font, text.c_str(), &width, &height) != 0) {
        return 0;
    }
    return width;
}

// Uses the base face even inside a bold span, so all sprites of a text are equally high.
// LayoutText takes its sprite height from the same ascent, which keeps the width below in
// proportion.
int SpriteHeight(FontLibrary& fonts, const TextLayoutSettings& settings) {
    TTF_Font* font = fonts.Get(settings.face, settings.pixelSize);
    return std::max(1, font ? TTF_FontAscent(font) : settings.pixelSize);
}

int SpriteWidth(FontLibrary& fonts, const TextLayoutSettings& settings, const std::string& name) {
    const float aspect = settings.spriteAspect ? settings.spriteAspect(name) : 0.0f;
    const int height = SpriteHeight(fonts, settings);
    // With a height of 30, an aspect of 1.5 gives a width of 45, and a missing or zero aspect
    // gives 30. The floor of 1 keeps a very narrow sprite from vanishing.
    return std::max(1, static_cast<int>(std::lround(height * (aspect > 0.0f ? aspect : 1.0f))));
}

// Tokens never cross a span, so a change of style inside a word makes two tokens, and a line may
// break between them.
std::vector<Token> Tokenize(const std::vector<RichTextSpan>& spans, FontLibrary& fonts,
                            const TextLayoutSettings& settings) {
    std::vector<Token> tokens;
    for (const auto& span : spans) {
        const Color color = span.color.value_or(settings.defaultColor);
        const FontFace face = span.bold ? Emboldened(settings.face) : settings.face;
        if (span.isSprite) {
            tokens.push_back(Token{span.text, true, false, false, color, face, SpriteWidth(fonts, settings, span.text)});
            continue;
        }
        // The case changes before measuring, because capitals have other widths. Sprite names were
        // handled above and keep their case, as they are used for lookup.
        const std::string text = settings.upperCase ? ToUpperUtf8(span.text) : span.text;
        std::size_t i = 0;
        while (i < text.size()) {
            Token token{{}, false, false, false, color, face, 0};
            if (text[i] == '\n') {
                token.isBreak = true;
                ++i;
            } else if (text[i] == ' ') {
                const std::size_t end = text.find_first_not_of(' ', i);
                token.text = text.substr(i, end == std::string::npos ? std::string::npos : end - i);
                token.isSpace = true;
                i += token.text.size();
            } else {
                // Both separators are single ASCII bytes, which never occur inside a longer UTF-8
                // character, so cutting at bytes cannot split a letter. Tabs and no-break spaces
                // stay part of the word.
                const std::size_t end = text.find_first_of(" \n", i);
                token.text = text.substr(i, end == std::string::npos ? std::string::npos : end - i);
                i += token.text.size();
            }
            token.width = Measure(fonts, face, settings.pixelSize, token.text);
            tokens.push_back(std::move(token));
        }
    }
    return tokens;
}

}  // namespace

TextLayoutResult LayoutText(const std::vector<RichTextSpan>& spans, FontLibrary& fonts,
                            const TextLayoutSettings& settings) {
    TextLayoutResult result;
    TTF_Font* font = fonts.Get(settings.face, settings.pixelSize);
    const int lineSkip = font ? TTF_FontLineSkip(font) : settings.pixelSize;
    const int lineHeight = std::max(1, static_cast<int>(static_cast<float>(lineSkip) * settings.lineSpacing));
    const int ascent = font ? TTF_FontAscent(font) : settings.pixelSize;

    std::vector<std::vector<Token>> lines(1);
    int lineWidth = 0;
    for (auto& token : Tokenize(spans, fonts, settings)) {
        if (token.isBreak) {
            lines.emplace_back();
            lineWidth = 0;
            continue;
        }
        // With maxWidth 100, a line at 60 and a word of 50 make 110, so the word opens a new line.
        // Spaces never cause a break, and a word wider than maxWidth stays whole on a line of its
        // own.
        const bool overflows = settings.maxWidth > 0 && lineWidth + token.width > settings.maxWidth;
        if (overflows && !token.isSpace && !lines.back().empty()) {
            lines.emplace_back();
            lineWidth = 0;
        }
        // Spaces at the start of a line are dropped, after a wrap as well as after a line break.
        // The first line keeps its leading spaces as an indent.
        if (token.isSpace && lines.back().empty() && lines.size() > 1) {
            continue;
        }
        lineWidth += token.width;
        lines.back().push_back(std::move(token));
    }

    std::vector<int> widths;
    for (auto& line : lines) {
        // Trailing spaces would shift centred and right-aligned lines, so they go before the width
        // is summed again.
        while (!line.empty() && line.back().isSpace) {
            line.pop_back();
        }
        int width = 0;
        for (const auto& token : line) {
            width += token.width;
        }
        widths.push_back(width);
    }
    const int widest = widths.empty() ? 0 : *std::max_element(widths.begin(), widths.end());
    // A given maxWidth is the box that lines are aligned in, even when all are shorter; one
    // overlong word widens it. In a box of 200, a line of 120 has 80 left over and starts at 0, 40
    // or 80.
    result.width = settings.maxWidth > 0 ? std::max(settings.maxWidth, widest) : widest;

    int y = 0;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const int slack = std::max(0, result.width - widths[index]);
        int x = settings.alignment == TextAlignment::Center ? slack / 2
                : settings.alignment == TextAlignment::Right ? slack
                                                              : 0;
        for (const auto& token : lines[index]) {
            if (token.isSprite) {
                const int height = std::max(1, ascent);
                // Centred in the font's own line skip, not in lineHeight, so extra line spacing
                // does not move the sprite away from its text.
                result.sprites.push_back(
                    LaidOutSprite{token.text, x, y + (lineSkip - height) / 2, token.width, height});
            } else if (!result.runs.empty() && result.runs.back().y == y && result.runs.back().face == token.face &&
                       result.runs.back().color == token.color &&
                       result.runs.back().x + result.runs.back().width == x) {
                result.runs.back().text += token.text;
                result.runs.back().width += token.width;
            } else {
                result.runs.push_back(LaidOutRun{token.text, token.color, token.face, x, y, token.width});
            }
            x += token.width;
        }
        y += lineHeight;
    }
    result.lineCount = static_cast<int>(lines.size());
    // Line spacing counts between lines only. Three lines with a skip of 40 and a spacing of 1.5
    // give 2 * 60 + 40 = 160; empty input still counts as one line of 40.
    result.height = (result.lineCount - 1) * lineHeight + lineSkip;
    return result;
}

}  // namespace tenfold
