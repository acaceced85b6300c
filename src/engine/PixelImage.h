#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/Color.h"

struct SDL_Surface;

namespace tenfold {

// Pixels in memory, 8-bit RGBA, rows top to bottom: made by the art code, read back from the screen, saved as PNG.
class PixelImage {
public:
    PixelImage() = default;
    PixelImage(int width, int height) : _width(width), _height(height), _rgba(std::size_t(width) * height * 4, 0) {}

    int Width() const { return _width; }
    int Height() const { return _height; }
    bool IsEmpty() const { return _width == 0 || _height == 0; }
    const std::vector<std::uint8_t>& Bytes() const { return _rgba; }

    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, const Color& color);
    // Lays a colour over a pixel with straight-alpha blending.
    void BlendPixel(int x, int y, const Color& color);

    // Lays another picture over this one at a pixel position, its alpha scaled; with `solid`, only the other
    // picture's alpha is used and painted in that colour (a shadow of a text). Clipped to this picture.
    void DrawOver(const PixelImage& layer, int x, int y, float alphaScale = 1.0f, const Color* solid = nullptr);

    bool SavePng(const std::filesystem::path& file) const;
    static std::optional<PixelImage> LoadPng(const std::filesystem::path& file);
    static PixelImage FromSurface(SDL_Surface* surface);
    // A new surface holding a copy of the pixels; the caller frees it.
    SDL_Surface* ToSurface() const;

    // Mean absolute difference of all channels, 0..255; nullopt when the sizes differ.
    static std::optional<double> MeanDifference(const PixelImage& first, const PixelImage& second);

private:
    int _width = 0;
    int _height = 0;
    std::vector<std::uint8_t> _rgba;
};

}  // namespace tenfold
