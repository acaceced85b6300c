/*
 * Blends, converts and compares 8-bit RGBA pictures held as one packed byte array, four bytes a
 * pixel with no gaps between rows. Single-pixel work goes through float colours in GetPixel and
 * SetPixel, while DrawOver mixes the bytes directly in whole numbers. ToSurface and FromSurface
 * carry rows between the array and SDL surfaces, and the PNG functions are built on those two and
 * SDL_image.
 */
#include "engine/PixelImage.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/Log.h"

namespace tenfold {

Color PixelImage::GetPixel(int x, int y) const {
    // The coordinates are not checked here, unlike in SetPixel, so the caller must stay inside the
    // picture. In a picture 10 wide, (3, 2) is pixel 23 and starts at byte 92.
    const std::uint8_t* p = &_rgba[(std::size_t(y) * _width + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void PixelImage::SetPixel(int x, int y, const Color& color) {
    if (x < 0 || y < 0 || x >= _width || y >= _height) {
        return;
    }
    std::uint8_t* p = &_rgba[(std::size_t(y) * _width + x) * 4];
    p[0] = Color::ToByte(color.r);
    p[1] = Color::ToByte(color.g);
    p[2] = Color::ToByte(color.b);
    p[3] = Color::ToByte(color.a);
}

void PixelImage::BlendPixel(int x, int y, const Color& color) {
    if (x < 0 || y < 0 || x >= _width || y >= _height || color.a <= 0.0f) {
        return;
    }
    const Color below = GetPixel(x, y);
    const float alpha = color.a + below.a * (1.0f - color.a);
    if (alpha <= 0.0f) {
        return;
    }
    // Stored colours are not multiplied by their alpha, so the weighted sum is divided by the
    // combined alpha. White at alpha 0.5 over black at alpha 0.5 gives alpha 0.75 and a grey of
    // 0.5 / 0.75, about 0.67.
    auto mix = [&](float top, float bottom) { return (top * color.a + bottom * below.a * (1.0f - color.a)) / alpha; };
    SetPixel(x, y, {mix(color.r, below.r), mix(color.g, below.g), mix(color.b, below.b), alpha});
}

void PixelImage::DrawOver(const PixelImage& layer, int x, int y, float alphaScale, const Color* solid) {
    const int scale = static_cast<int>(std::lround(std::clamp(alphaScale, 0.0f, 1.0f) * 255.0f));
    const std::uint8_t solidRgb[3] = {solid ? Color::ToByte(solid->r) : std::uint8_t(0),
                                      solid ? Color::ToByte(solid->g) : std::uint8_t(0),
                                      solid ? Color::ToByte(solid->b) : std::uint8_t(0)};
    for (int row = 0; row < layer._height; ++row) {
        const int targetY = y + row;
        if (targetY < 0 || targetY >= _height) {
            continue;
        }
        for (int column = 0; column < layer._width; ++column) {
            const int targetX = x + column;
            if (targetX < 0 || targetX >= _width) {
                continue;
            }
            const std::uint8_t* top = &layer._rgba[(std::size_t(row) * layer._width + column) * 4];
            // Division rounds down: alpha 128 at scale 128 gives 64, and alpha 1 at any scale
            // below 255 gives 0 and is skipped.
            const int topAlpha = top[3] * scale / 255;
            if (topAlpha == 0) {
                continue;
            }
            std::uint8_t* below = &_rgba[(std::size_t(targetY) * _width + targetX) * 4];
            const std::uint8_t* topRgb = solid ? solidRgb : top;
            const int belowAlpha = below[3] * (255 - topAlpha) / 255;
            // This is at least topAlpha, which is above 0 here, so the division below cannot be by
            // zero; it also stays within 255, since the lower picture only gets the share the
            // upper one leaves.
            const int outAlpha = topAlpha + belowAlpha;
            for (int channel = 0; channel < 3; ++channel) {
                below[channel] =
                    static_cast<std::uint8_t>((topRgb[channel] * topAlpha + below[channel] * belowAlpha) / outAlpha);
            }
            below[3] = static_cast<std::uint8_t>(outAlpha);
        }
    }
}

SDL_Surface* PixelImage::ToSurface() const {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, _width, _height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        return nullptr;
    }
    // Copied row by row, because a surface's pitch may be larger than its width in bytes while the
    // array has no padding.
    for (int row = 0; row < _height; ++row) {
        std::memcpy(static_cast<std::uint8_t*>(surface->pixels) + std::size_t(row) * surface->pitch,
                    &_rgba[std::size_t(row) * _width * 4], std::size_t(_width) * 4);
    }
    return surface;
}

// The surface passed in stays the caller's to free; only the converted copy is freed here. A
// failed conversion gives an empty image.
PixelImage PixelImage::FromSurface(SDL_Surface* surface) {
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!converted) {
        return {};
    }
    PixelImage image(converted->w, converted->h);
    for (int row = 0; row < converted->h; ++row) {
        std::memcpy(&image._rgba[std::size_t(row) * converted->w * 4],
                    static_cast<std::uint8_t*>(converted->pixels) + std::size_t(row) * converted->pitch,
                    std::size_t(converted->w) * 4);
    }
    SDL_FreeSurface(converted);
    return image;
}

bool PixelImage::SavePng(const std::filesystem::path& file) const {
    SDL_Surface* surface = ToSurface();
    if (!surface) {
        return false;
    }
    const bool saved = IMG_SavePNG(surface, file.c_str()) == 0;
    SDL_FreeSurface(surface);
    if (!saved) {
        Log::Warning("PixelImage", "cannot write " + file.string() + ": " + IMG_GetError());
    }
    return saved;
}

std::optional<PixelImage> PixelImage::LoadPng(const std::filesystem::path& file) {
    SDL_Surface* surface = IMG_Load(file.c_str());
    if (!surface) {
        Log::Warning("PixelImage", "cannot read " + file.string() + ": " + IMG_GetError());
        return std::nullopt;
    }
    PixelImage image = FromSurface(surface);
    SDL_FreeSurface(surface);
    return image;
}

std::optional<double> PixelImage::MeanDifference(const PixelImage& first, const PixelImage& second) {
    if (first._width != second._width || first._height != second._height) {
        return std::nullopt;
    }
    // Two empty pictures count as equal, which also avoids dividing by zero below.
    if (first._rgba.empty()) {
        return 0.0;
    }
    double total = 0.0;
    for (std::size_t i = 0; i < first._rgba.size(); ++i) {
        // Alpha counts like any other channel: in a picture of one pixel, a single channel off by
        // 8 gives a mean of 8 / 4 = 2.
        total += std::abs(int(first._rgba[i]) - int(second._rgba[i]));
    }
    return total / static_cast<double>(first._rgba.size());
}

}  // namespace tenfold
