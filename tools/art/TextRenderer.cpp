/*
 * Turns text into a coverage mask placed by its visible pixels. Draw renders the text once at a
 * fixed size to measure it, works out the size that gives the wanted height, renders again and
 * copies the result into place. Font keeps opened fonts by file and size, and the destructor
 * closes them.
 */
#include "art/TextRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/Log.h"

namespace tenfold::art {

namespace {

// Large enough for whole-pixel measurements to give a fine scale.
constexpr int kMeasureSize = 200;

}  // namespace

TextRenderer::TextRenderer(std::filesystem::path fontsFolder) : _fontsFolder(std::move(fontsFolder)) {
    _ready = TTF_Init() == 0;
    if (!_ready) Log::Error("TextRenderer", std::string("SDL_ttf did not start: ") + TTF_GetError());
}

TextRenderer::~TextRenderer() {
    // Fonts must be closed before TTF_Quit shuts the library down. Failed opens are stored as null
    // and skipped.
    for (auto& [key, font] : _fonts)
        if (font != nullptr) TTF_CloseFont(font);
    if (_ready) TTF_Quit();
}

TTF_Font* TextRenderer::Font(const std::string& fontFile, int size) {
    const auto key = std::make_pair(fontFile, size);
    if (auto found = _fonts.find(key); found != _fonts.end()) return found->second;
    TTF_Font* font = _ready ? TTF_OpenFont((_fontsFolder / fontFile).string().c_str(), size) : nullptr;
    if (font == nullptr) {
        Log::Error("TextRenderer", "cannot open font " + (_fontsFolder / fontFile).string());
        // From here on no new font is opened, though pairs already in the map are still returned.
        _ready = false;
    } else {
        // Large glyphs look truest unhinted; hinting only helps at text sizes.
        TTF_SetFontHinting(font, TTF_HINTING_NONE);
    }
    // A failure is stored too, so asking for the same pair again neither retries nor logs.
    _fonts[key] = font;
    return font;
}

TextRenderer::Ink TextRenderer::Render(const std::string& fontFile, const std::string& text, int size) {
    Ink ink;
    TTF_Font* font = Font(fontFile, size);
    if (font == nullptr) return ink;
    // White text leaves the glyph's coverage in the alpha channel, the one channel read below.
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (rendered == nullptr) return ink;
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (surface == nullptr) return ink;
    ink.coverage = Mask(surface->w, surface->h);
    // Starts the box inside out, so text with no visible pixel ends with right <= left, which Draw
    // checks for. right and bottom are one past the last inked pixel.
    ink.left = surface->w, ink.top = surface->h;
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + std::size_t(y) * surface->pitch;
        for (int x = 0; x < surface->w; ++x) {
            const float alpha = row[4 * x + 3] / 255.0f;
            ink.coverage.Ref(x, y) = alpha;
            // An alpha of 5/255 is too faint to widen the box, 6/255 is enough; both still go into
            // coverage.
            if (alpha > 0.02f) {
                ink.left = std::min(ink.left, x), ink.right = std::max(ink.right, x + 1);
                ink.top = std::min(ink.top, y), ink.bottom = std::max(ink.bottom, y + 1);
            }
        }
    }
    SDL_FreeSurface(surface);
    return ink;
}

Mask TextRenderer::Draw(const std::string& fontFile, const std::string& text, float inkHeight, Point anchor,
    Point align, int width, int height, float maxInkWidth) {
    Mask result(width, height);
    const Ink measured = Render(fontFile, text, kMeasureSize);
    const int measuredHeight = measured.bottom - measured.top, measuredWidth = measured.right - measured.left;
    if (measuredHeight <= 0 || measuredWidth <= 0) return result;
    // Ink 150 high at size 200 and a wanted height of 60 give 0.4, so size 80. If that ink is 300
    // wide and may be at most 90, 0.3 wins and both height and width shrink.
    float scale = inkHeight / float(measuredHeight);
    if (maxInkWidth > 0.0f) scale = std::min(scale, maxInkWidth / float(measuredWidth));
    const Ink ink = Render(fontFile, text, std::max(1, int(std::lround(kMeasureSize * scale))));
    if (ink.right <= ink.left) return result;
    // Uses the second render's box, since rounding to a whole font size can shift the ink from
    // what scaling predicts. With align.x = 1, ink 30 wide anchored at 100 starts at 70.
    const float left = anchor.x - align.x * float(ink.right - ink.left);
    const float top = anchor.y - align.y * float(ink.bottom - ink.top);
    // Whole-pixel placement keeps the glyph exactly as FreeType anti-aliased it.
    const int dx = int(std::lround(left)) - ink.left, dy = int(std::lround(top)) - ink.top;
    // Walks the whole result, so it counts on At accepting coordinates outside the glyph's mask.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) result.Ref(x, y) = ink.coverage.At(x - dx, y - dy);
    return result;
}

}  // namespace tenfold::art
