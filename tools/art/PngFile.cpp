/*
 * Converts between a Canvas of floats and 8-bit PNG pixels by way of an SDL surface in RGBA byte
 * order. Save dithers and rounds each channel, while Load just divides by 255. Each path frees its
 * surfaces before it returns.
 */
#include "art/PngFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/Log.h"

namespace tenfold::art {

namespace {

// A fixed 4x4 ordered dither, in fractions of one 8-bit step.
float DitherAt(int x, int y) {
    static constexpr int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    // Centres the sixteen levels on zero, from -0.469 to +0.469. Staying under half a step means a
    // value that is already a whole byte comes back unchanged.
    return (float(kBayer[y & 3][x & 3]) + 0.5f) / 16.0f - 0.5f;
}

// A value of 0.5 is 127.5 steps, so it becomes 127 or 128 depending on the pixel. The clamp
// catches channels outside 0..1, which would otherwise wrap in the cast.
std::uint8_t ToByte(float value, float dither) {
    return std::uint8_t(std::clamp(std::lround(value * 255.0f + dither), 0L, 255L));
}

}  // namespace

bool PngFile::Save(const Canvas& canvas, const std::filesystem::path& file) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, canvas.Width(), canvas.Height(), 32, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        Log::Error("PngFile", std::string("cannot make a surface: ") + SDL_GetError());
        return false;
    }
    for (int y = 0; y < canvas.Height(); ++y) {
        // Rows are pitch bytes apart, which may be more than four times the width.
        auto* row = static_cast<std::uint8_t*>(surface->pixels) + std::size_t(y) * surface->pitch;
        for (int x = 0; x < canvas.Width(); ++x) {
            const Rgba c = canvas.At(x, y);
            const float dither = DitherAt(x, y);
            const std::uint8_t alpha = ToByte(c.a, dither);
            // Fully transparent pixels are written as plain zeros, whatever colour they held.
            row[4 * x + 0] = alpha == 0 ? 0 : ToByte(c.r, dither);
            row[4 * x + 1] = alpha == 0 ? 0 : ToByte(c.g, dither);
            row[4 * x + 2] = alpha == 0 ? 0 : ToByte(c.b, dither);
            row[4 * x + 3] = alpha;
        }
    }
    std::error_code error;
    // The error code keeps this from throwing; a folder that could not be made shows up as a
    // failed save below.
    std::filesystem::create_directories(file.parent_path(), error);
    const bool saved = IMG_SavePNG(surface, file.string().c_str()) == 0;
    if (!saved) Log::Error("PngFile", "cannot write " + file.string() + ": " + IMG_GetError());
    SDL_FreeSurface(surface);
    return saved;
}

std::optional<Canvas> PngFile::Load(const std::filesystem::path& file) {
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (loaded == nullptr) {
        Log::Warning("PngFile", "cannot read " + file.string() + ": " + IMG_GetError());
        return std::nullopt;
    }
    // The conversion makes a new surface, so the loaded one can go at once.
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (surface == nullptr) return std::nullopt;
    Canvas canvas(surface->w, surface->h);
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + std::size_t(y) * surface->pitch;
        for (int x = 0; x < surface->w; ++x)
            canvas.Set(x, y, {row[4 * x] / 255.0f, row[4 * x + 1] / 255.0f, row[4 * x + 2] / 255.0f, row[4 * x + 3] / 255.0f});
    }
    SDL_FreeSurface(surface);
    return canvas;
}

}  // namespace tenfold::art
