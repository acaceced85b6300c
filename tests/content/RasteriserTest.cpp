/*
 * Fills simple shapes and compares pixel coverage with results worked out by hand, then paints and
 * shrinks small canvases to check how colours mix. Paths become masks of coverage from 0 to 1, and
 * canvases take a mask and a colour. The shapes and canvases are small enough to verify each
 * expected number on paper.
 */
#include "art/Rasteriser.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "art/Canvas.h"

namespace tenfold::art {
namespace {

// Each pixel adds its covered share, so the total is the area of the shape in pixels.
float Sum(const Mask& mask) {
    float sum = 0.0f;
    for (int y = 0; y < mask.Height(); ++y)
        for (int x = 0; x < mask.Width(); ++x) sum += mask.At(x, y);
    return sum;
}

TEST(RasteriserTest, CoverageMatchesTheAreaOfTheShape) {
    struct Case {
        const char* name;
        Path path;
        float area;
    };
    // The shapes lie fully inside the 80 by 80 mask, so nothing is cut off. The rounded corners
    // take (4 - pi) * 100, about 86, from 2400. The two triangles run in opposite directions
    // without touching, and each adds 60 * 60 / 2 = 1800.
    const Case cases[] = {
        {"circle", Path().AddCircle({40.3f, 38.7f}, 25.0f), float(std::numbers::pi) * 625.0f},
        {"rectangle on half pixels", Path().AddPolygon({{10.5f, 10.5f}, {50.5f, 10.5f}, {50.5f, 30.5f}, {10.5f, 30.5f}}),
            800.0f},
        {"rounded rectangle", Path().AddRoundedRect(5, 5, 60, 40, 10),
            2400.0f - (4.0f - float(std::numbers::pi)) * 100.0f},
        {"triangle, either way round", Path().AddPolygon({{10, 10}, {70, 10}, {10, 70}}).AddPolygon({{75, 75}, {75, 15}, {15, 75}}),
            3600.0f},
    };
    for (const Case& c : cases) EXPECT_NEAR(Sum(Rasteriser::Fill(c.path, 80, 80)), c.area, c.area * 0.005f) << c.name;
}

TEST(RasteriserTest, EdgesAreAntiAliasedAndOverlapsUnite) {
    // The left edge at 2.5 cuts pixel 2 in half, leaves pixel 1 empty and fills pixel 3.
    const Mask half = Rasteriser::Fill(Path().AddPolygon({{2.5f, 0}, {8, 0}, {8, 4}, {2.5f, 4}}), 10, 4);
    EXPECT_FLOAT_EQ(half.At(1, 1), 0.0f);
    EXPECT_NEAR(half.At(2, 1), 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(half.At(3, 1), 1.0f);
    // Two squares drawn in opposite directions overlap: the overlap stays filled, not cut out.
    const Mask both = Rasteriser::Fill(
        Path().AddPolygon({{0, 0}, {6, 0}, {6, 6}, {0, 6}}).AddPolygon({{3, 3}, {3, 9}, {9, 9}, {9, 3}}), 10, 10);
    EXPECT_FLOAT_EQ(both.At(4, 4), 1.0f);
    // The squares share a 3 by 3 corner that must count once, which gives 63.
    EXPECT_NEAR(Sum(both), 36 + 36 - 9, 1e-3f);
}

TEST(RasteriserTest, PaintBlendsOverWhatIsThere) {
    Canvas canvas(4, 1);
    Mask full(4, 1, 1.0f), half(4, 1, 0.5f);
    canvas.Fill(full, Rgba::Hex(0x0000FF));
    // Half-covered red over solid blue keeps half of each colour, and the alpha stays at 1.
    canvas.Fill(half, Rgba::Hex(0xFF0000));
    const Rgba mixed = canvas.At(0, 0);
    EXPECT_NEAR(mixed.r, 0.5f, 1e-4f);
    EXPECT_NEAR(mixed.b, 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(mixed.a, 1.0f);
}

TEST(RasteriserTest, ShrinkingAveragesTheCoveredPixels) {
    Canvas canvas(4, 2);
    Mask left(4, 2), right(4, 2);
    for (int y = 0; y < 2; ++y) left.Ref(0, y) = left.Ref(1, y) = right.Ref(2, y) = 1.0f;
    canvas.Fill(left, Rgba::Hex(0xFF0000));
    canvas.Fill(right, Rgba::Hex(0x0000FF));
    // Of eight pixels four are red, two blue and two clear, so alpha is 6 / 8. Colour is weighted
    // by coverage, giving red 4 / 6; a plain average would give 0.5.
    const Rgba shrunk = canvas.Resampled(1, 1).At(0, 0);
    EXPECT_NEAR(shrunk.a, 0.75f, 1e-4f);
    EXPECT_NEAR(shrunk.r, 2.0f / 3.0f, 1e-4f) << "transparent pixels must not darken the colour";
    EXPECT_NEAR(shrunk.b, 1.0f / 3.0f, 1e-4f);
}

}  // namespace
}  // namespace tenfold::art
