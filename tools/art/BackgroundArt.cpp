#include "art/BackgroundArt.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <future>
#include <thread>
#include <vector>

#include "art/Paints.h"

namespace tenfold::art {

namespace {

float Hash(int x, int y) {
    std::uint32_t h = std::uint32_t(x) * 374761393u + std::uint32_t(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return float((h ^ (h >> 16)) & 0xFFFF) / 65535.0f;
}

float Smooth(float t) { return t * t * (3 - 2 * t); }

// Value noise: soft random variation at the scale of `cell` pixels.
float Noise(float x, float y, float cell) {
    const float fx = x / cell, fy = y / cell;
    const int ix = int(std::floor(fx)), iy = int(std::floor(fy));
    const float tx = Smooth(fx - float(ix)), ty = Smooth(fy - float(iy));
    const float top = Hash(ix, iy) + (Hash(ix + 1, iy) - Hash(ix, iy)) * tx;
    const float bottom = Hash(ix, iy + 1) + (Hash(ix + 1, iy + 1) - Hash(ix, iy + 1)) * tx;
    return top + (bottom - top) * ty;
}

Rgba Felt(float x, float y) {
    const float w = BackgroundArt::kWidth, h = BackgroundArt::kHeight;
    static const ColourStops light = {{0.0f, Rgba::Hex(0x2B784A)}, {0.5f, Rgba::Hex(0x236A40)},
        {0.85f, Rgba::Hex(0x195632)}, {1.2f, Rgba::Hex(0x0E3D23)}};
    Rgba colour = ColourAt(light, std::hypot((x - w / 2) * 1.35f, y - h * 0.45f) / (h * 0.7f));
    // A faint diamond lattice pressed into the cloth, strongest where the light falls.
    const float u = (x + y) * 0.7071f, v = (x - y) * 0.7071f, period = 72.0f;
    const float du = std::abs(u - period * std::round(u / period)), dv = std::abs(v - period * std::round(v / period));
    const float line = std::clamp(1.6f - std::min(du, dv), 0.0f, 1.0f);
    const float light01 = std::clamp(1.0f - std::hypot((x - w / 2) / w, (y - h * 0.45f) / h) * 1.4f, 0.0f, 1.0f);
    colour = Mix(colour, Rgba::Hex(0x5FB583), line * 0.07f * light01);
    // Felt is woven: a faint grain at two angles plus slow, cloudy variation of the nap.
    const float grain = (Hash(int(x), int(y)) - 0.5f) * 0.035f;
    const float weave = (Noise(x + y * 0.5f, y - x * 0.5f, 2.2f) - 0.5f) * 0.03f;
    const float clouds = (Noise(x, y, 180.0f) - 0.5f) * 0.05f + (Noise(x, y, 45.0f) - 0.5f) * 0.02f;
    const float shade = 1.0f + grain + weave + clouds;
    return {colour.r * shade, colour.g * shade, colour.b * shade, 1.0f};
}

}  // namespace

Canvas BackgroundArt::Draw() {
    Canvas canvas(kWidth, kHeight);
    // The table is the largest picture by far; its bands of rows are painted side by side on every core.
    const int bands = int(std::clamp(std::thread::hardware_concurrency(), 1u, 16u));
    std::vector<std::future<void>> painting;
    for (int band = 0; band < bands; ++band)
        painting.push_back(std::async(std::launch::async, [&canvas, band, bands] {
            for (int y = band * kHeight / bands; y < (band + 1) * kHeight / bands; ++y)
                for (int x = 0; x < kWidth; ++x) canvas.Set(x, y, Felt(float(x) + 0.5f, float(y) + 0.5f));
        }));
    for (auto& band : painting) band.get();
    return canvas;
}

}  // namespace tenfold::art
