/*
 * Serves SDL_ttf handles from a cache keyed by face and rounded size. Get answers from the cache
 * first and goes to the disk only on a miss. Each hit or new font takes the next number of a
 * running counter, and the entry with the lowest number is the one closed when room is needed.
 */
#include "engine/FontLibrary.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "engine/Log.h"

namespace tenfold {

FontLibrary::FontLibrary(std::filesystem::path directory) : _directory(std::move(directory)) {}

FontLibrary::~FontLibrary() {
    // After TTF_Quit the FreeType state behind the handles is gone, so they may only be closed
    // while SDL_ttf is still running.
    if (TTF_WasInit() == 0) {
        return;
    }
    for (auto& [key, open] : _fonts) {
        TTF_CloseFont(open.font);
    }
}

std::filesystem::path FontLibrary::DefaultDirectory() { return "/usr/share/fonts/truetype/dejavu"; }

const char* FontLibrary::FileName(FontFace face) {
    switch (face) {
        case FontFace::Sans:
            return "DejaVuSans.ttf";
        case FontFace::SansBold:
            return "DejaVuSans-Bold.ttf";
        case FontFace::Serif:
            return "DejaVuSerif.ttf";
        case FontFace::SerifBold:
            return "DejaVuSerif-Bold.ttf";
    }
    return "DejaVuSans.ttf";
}

int FontLibrary::RoundedSize(int pixelSize) {
    pixelSize = std::clamp(pixelSize, 1, 512);
    // Adding half a step rounds to the nearest multiple: 45 has step 4 and gives 44, 97 has step 8
    // and gives 96.
    const int step = pixelSize <= 20 ? 1 : pixelSize <= 40 ? 2 : pixelSize <= 96 ? 4 : 8;
    return (pixelSize + step / 2) / step * step;
}

TTF_Font* FontLibrary::Get(FontFace face, int pixelSize) {
    const auto key = std::make_pair(face, RoundedSize(pixelSize));
    if (auto it = _fonts.find(key); it != _fonts.end()) {
        it->second.lastUse = ++_uses;
        return it->second.font;
    }
    // Only a failed open marks the face as missing; a call before SDL_ttf starts does not, so a
    // later one can still succeed.
    if (_missing.contains(face) || TTF_WasInit() == 0) {
        return nullptr;
    }
    const std::filesystem::path file = _directory / FileName(face);
    TTF_Font* font = TTF_OpenFont(file.c_str(), key.second);
    if (!font) {
        Log::Error("FontLibrary", "cannot open " + file.string() + ": " + TTF_GetError() + "; its texts stay blank");
        _missing.insert(face);
        return nullptr;
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    // Room is made before the insert, so the new font cannot be the one closed.
    if (_fonts.size() >= kOpenFonts) {
        CloseLeastRecentlyUsed();
    }
    _fonts.emplace(key, OpenFont{font, ++_uses});
    return font;
}

void FontLibrary::CloseLeastRecentlyUsed() {
    auto oldest = std::min_element(_fonts.begin(), _fonts.end(), [](const auto& a, const auto& b) {
        return a.second.lastUse < b.second.lastUse;
    });
    TTF_CloseFont(oldest->second.font);
    _fonts.erase(oldest);
}

}  // namespace tenfold
