#include "engine/FontLibrary.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "engine/Log.h"

namespace tenfold {

FontLibrary::FontLibrary(std::filesystem::path directory) : _directory(std::move(directory)) {}

FontLibrary::~FontLibrary() {
    if (TTF_WasInit() == 0) {
        return;
    }
    for (auto& [key, font] : _fonts) {
        if (font) {
            TTF_CloseFont(font);
        }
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

TTF_Font* FontLibrary::Get(FontFace face, int pixelSize) {
    pixelSize = std::clamp(pixelSize, 1, 512);
    const auto key = std::make_pair(face, pixelSize);
    if (auto it = _fonts.find(key); it != _fonts.end()) {
        return it->second;
    }
    if (_missing.contains(face) || TTF_WasInit() == 0) {
        return nullptr;
    }
    const std::filesystem::path file = _directory / FileName(face);
    TTF_Font* font = TTF_OpenFont(file.c_str(), pixelSize);
    if (!font) {
        Log::Error("FontLibrary", "cannot open " + file.string() + ": " + TTF_GetError() + "; its texts stay blank");
        _missing.insert(face);
        return nullptr;
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    _fonts.emplace(key, font);
    return font;
}

}  // namespace tenfold
