/*
 * Draws the reward pictures pixel by pixel and keeps them as sprites under their names. Make runs
 * the shape helpers, uploads each result as a texture through the backend and fills the map that
 * Get later reads. Stars are rasterised here, while coins, badges and the remaining shapes are
 * composed from ShapeArt pieces. A default-constructed object has an empty map, so Get returns
 * empty sprites and FallbackColor supplies a colour instead.
 */
#include "progression/rewards/RewardIcons.h"

#include <array>
#include <cmath>
#include <numbers>

#include "engine/RenderBackend.h"
#include "engine/ShapeArt.h"

namespace tenfold {
namespace {

constexpr int kSize = RewardIcons::kIconSize;
constexpr int kSamples = 4;

// A five-pointed star, sampled four by four per pixel for smooth edges.
PixelImage Star(Color top, Color bottom) {
    std::array<Vector2, 10> corners;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // Even corners are the points, at radius 61.44, and odd ones the notches, at 25.6. Corners
        // are 36 degrees apart, starting from the upward point.
        const float radius = (i % 2 == 0 ? 0.48f : 0.2f) * kSize;
        const float angle = std::numbers::pi_v<float> / 2.0f + static_cast<float>(i) * std::numbers::pi_v<float> / 5.0f;
        // The sine is subtracted because rows count downwards, which puts the first point at y
        // 6.4. The centre sits slightly below the middle since a star reaches less far down than
        // up.
        corners[i] = {kSize * 0.5f + radius * std::cos(angle), kSize * 0.53f - radius * std::sin(angle)};
    }
    // Even-odd test: each edge crossed by a ray towards greater x flips the result, so an odd
    // number of crossings means inside.
    const auto inside = [&corners](float x, float y) {
        bool in = false;
        for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
            const Vector2 a = corners[i];
            const Vector2 b = corners[j];
            // The first condition also skips horizontal edges, so the division never has a zero
            // divisor, and a corner shared by two edges is not counted twice.
            if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) {
                in = !in;
            }
        }
        return in;
    };
    PixelImage image(kSize, kSize);
    for (int y = 0; y < kSize; ++y) {
        // Dividing by kSize - 1 lets the last row reach the bottom colour exactly.
        const Color fill = Color::Lerp(top, bottom, static_cast<float>(y) / (kSize - 1));
        for (int x = 0; x < kSize; ++x) {
            int hits = 0;
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    // Samples lie at the centres of the sub-cells: 0.125, 0.375, 0.625 and 0.875
                    // along each axis.
                    hits += inside(x + (sx + 0.5f) / kSamples, y + (sy + 0.5f) / kSamples) ? 1 : 0;
                }
            }
            if (hits > 0) {
                // The share of hits becomes the alpha, so 8 of 16 gives 0.5; pixels without a hit
                // are left as the image began.
                image.SetPixel(x, y, fill.WithAlpha(static_cast<float>(hits) / (kSamples * kSamples)));
            }
        }
    }
    return image;
}

// A coin: a rim round a face with a raised inner ring.
PixelImage Coin() {
    PixelImage coin = ShapeArt::Circle(kSize, {Color::FromRgb(0xFFD54A), Color::FromRgb(0xE09A12)}, 7.0f,
                                       Color::FromRgb(0xA8680A));
    // Multiplying before dividing keeps the integer result exact: 80, placed 24 from each side.
    const int inner = kSize * 5 / 8;
    ShapeArt::Compose(coin,
                      ShapeArt::Circle(inner, {Color::FromRgb(0xF2B424), Color::FromRgb(0xFFE27A)}, 5.0f,
                                       Color::FromRgb(0xC98612)),
                      (kSize - inner) / 2, (kSize - inner) / 2);
    return coin;
}

// A round badge with a smaller mark in its middle, for the power-ups and spins.
PixelImage Badge(Color light, Color dark, Color mark, float markShare, float markRadiusShare) {
    PixelImage badge = ShapeArt::Circle(kSize, {light, dark}, 6.0f, Color::White());
    // The size is cut to whole pixels: a share of 0.42 gives 53 from 53.76. A radius share of 0.5
    // makes the mark a disc, smaller ones a rounded square.
    const int markSize = static_cast<int>(kSize * markShare);
    ShapeArt::Compose(badge, ShapeArt::RoundedRect(markSize, markSize, markSize * markRadiusShare, {mark, mark}),
                      (kSize - markSize) / 2, (kSize - markSize) / 2);
    return badge;
}

}  // namespace

RewardIcons RewardIcons::Make(RenderBackend& backend) {
    RewardIcons icons;
    const auto add = [&](const std::string& name, const PixelImage& picture) {
        icons._sprites[name] = Sprite::Whole(backend.CreateTexture(picture));
    };
    add("icon_coins", Coin());
    add("icon_stars", Star(Color::FromRgb(0xFFE45C), Color::FromRgb(0xF29A0F)));
    add("icon_xp", Star(Color::FromRgb(0x7FB2FF), Color::FromRgb(0x2F66C9)));
    add("icon_hints", Badge(Color::FromRgb(0x6FC3FF), Color::FromRgb(0x2A7BD6), Color::FromRgb(0xFFF3B0), 0.42f, 0.5f));
    add("icon_magic_wand",
        Badge(Color::FromRgb(0xC28BFF), Color::FromRgb(0x7A3FD1), Color::FromRgb(0xFFFFFF), 0.3f, 0.15f));
    add("icon_wild_card",
        Badge(Color::FromRgb(0xFF8A80), Color::FromRgb(0xD8342A), Color::FromRgb(0xFFFFFF), 0.46f, 0.12f));
    add("icon_spins", Badge(Color::FromRgb(0x8BE38B), Color::FromRgb(0x2E9D48), Color::FromRgb(0xFFFFFF), 0.2f, 0.5f));
    add("cross", ShapeArt::Cross(kSize, 22.0f, Color::FromRgb(0xD8342A)));
    PixelImage plus = ShapeArt::Circle(96, {Color::FromRgb(0x7ED957), Color::FromRgb(0x3FA535)}, 4.0f,
                                       Color::FromRgb(0x2A7A24));
    // Two crossed bars, centred on the 96-pixel disc: (96 - 52) / 2 is 22 and (96 - 14) / 2 is 41.
    ShapeArt::Compose(plus, ShapeArt::RoundedRect(52, 14, 7.0f, {Color::White(), Color::White()}), 22, 41);
    ShapeArt::Compose(plus, ShapeArt::RoundedRect(14, 52, 7.0f, {Color::White(), Color::White()}), 41, 22);
    add("plus", plus);
    // The chip and the tile bypass add because they also need borders for sliced stretching. The
    // chip's radius is half its height, which gives it round ends.
    icons._sprites["chip"] = Sprite::Whole(
        backend.CreateTexture(ShapeArt::RoundedRect(120, 84, 42.0f, {Color{0, 0, 0, 0.38f}, Color{0, 0, 0, 0.3f}})),
        ShapeArt::BorderFor(42.0f));
    icons._sprites["slot_tile"] = Sprite::Whole(
        backend.CreateTexture(ShapeArt::RoundedRect(120, 120, 30.0f, {Color::FromRgb(0xE9EEFB), Color::FromRgb(0xD5DDF3)},
                                                    4.0f, Color::FromRgb(0xC3CDEA))),
        ShapeArt::BorderFor(30.0f));
    return icons;
}

Sprite RewardIcons::Get(const std::string& icon) const {
    // Looking up with find leaves the map unchanged for an unknown name.
    const auto it = _sprites.find(icon);
    return it == _sprites.end() ? Sprite{} : it->second;
}

Color RewardIcons::FallbackColor(const std::string& icon) {
    if (icon == "icon_coins") {
        return Color::FromRgb(0xF2B424);
    }
    if (icon == "icon_stars") {
        return Color::FromRgb(0xFFD23F);
    }
    return Color::FromRgb(0x2A7BD6);
}

}  // namespace tenfold
