/*
 * Paints the card back as a stack of layers, each a mask filled with a colour or a paint, so a
 * later layer covers an earlier one. Draw goes from the shadowed frame through body, edge, panel
 * and inner shade to the medallion. PanelColour works out the lattice for each point by distance
 * alone, while the medallion is built from rasterised shapes around the same centre.
 */
#include "art/CardBackArt.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "art/CardFrame.h"
#include "art/FaceArt.h"
#include "art/FaceLayout.h"
#include "art/Paints.h"
#include "art/Rasteriser.h"

namespace tenfold::art {

using namespace FaceLayout;

namespace {

constexpr float kRim = 11.0f;
constexpr float kPeriod = 21.0f;
const Point kCentre{kCardWidth / 2.0f, (kBodyTop + kBodyBottom) / 2.0f};

const Rgba kGold = Rgba::Hex(0xE0B85A);
const Rgba kGoldDeep = Rgba::Hex(0xA87A2A);

// Gives a line a soft edge one pixel wide. For a half width of 0.7 the result is 1 up to a
// distance of 0.2 and falls to 0 at 1.2.
float Coverage(float distance, float halfWidth) { return std::clamp(halfWidth + 0.5f - distance, 0.0f, 1.0f); }

// Distance to the nearest multiple of the period: 30 lies 9 from 21, and 40 lies 2 from 42.
float DistanceToGrid(float value) { return std::abs(value - kPeriod * std::round(value / kPeriod)); }

// The lattice of the panel: diagonal gold lines with a small diamond in every cell, fading near the medallion.
Rgba PanelColour(float x, float y) {
    const float dx = x - kCentre.x, dy = y - kCentre.y;
    const float distance = std::hypot(dx * 1.15f, dy);
    Rgba colour = ColourAt({{0.0f, Rgba::Hex(0x2A4F96)}, {0.6f, Rgba::Hex(0x1C3A74)}, {1.0f, Rgba::Hex(0x132A56)}},
        distance / 230.0f);
    // Turns the axes by 45 degrees. The factor of half the root of two keeps lengths unchanged, so
    // the period and line widths are still measured in pixels.
    const float u = (dx + dy) * float(std::numbers::sqrt2) / 2, v = (dx - dy) * float(std::numbers::sqrt2) / 2;
    const float line = std::max(Coverage(DistanceToGrid(u), 0.7f), Coverage(DistanceToGrid(v), 0.7f));
    // The half-period shift makes these distances zero in the middle of a cell instead of on its
    // lines.
    const float cellU = DistanceToGrid(u + kPeriod / 2), cellV = DistanceToGrid(v + kPeriod / 2);
    const float dot = Coverage((cellU + cellV) * 1.0f, 2.6f);
    // The lattice is invisible up to a distance of 70 and at full strength from 110, which keeps
    // it clear of the medallion.
    const float fade = std::clamp((distance - 70.0f) / 40.0f, 0.0f, 1.0f);
    colour = Mix(colour, kGold, line * 0.42f * fade);
    colour = Mix(colour, Rgba::Hex(0x8FB2F0), dot * 0.35f * fade);
    return colour;
}

// The width is centred on the radius: radius 58 and width 4 cover 56 to 60, just reaching the edge
// of the medallion's disc.
Mask Ring(Point centre, float radius, float width) {
    Mask ring = Rasteriser::Fill(Path().AddCircle(centre, radius + width / 2), kCardWidth, kCardHeight);
    return ring.Subtract(Rasteriser::Fill(Path().AddCircle(centre, radius - width / 2), kCardWidth, kCardHeight));
}

void Medallion(Canvas& canvas) {
    const auto gold = LinearGradient({0, kCentre.y - 60}, {0, kCentre.y + 60},
        {{0.0f, Rgba::Hex(0xF6DC8E)}, {0.5f, kGold}, {1.0f, kGoldDeep}});
    // The larger, blurred disc goes down first, so that after the disc of radius 60 covers its
    // middle only a dark halo shows.
    canvas.Fill(Rasteriser::Fill(Path().AddCircle(kCentre, 66), kCardWidth, kCardHeight).Blurred(8),
        Rgba::Hex(0x0A1630, 0.6f));
    canvas.Fill(Rasteriser::Fill(Path().AddCircle(kCentre, 60), kCardWidth, kCardHeight),
        RadialGradient(kCentre, 60, {{0.0f, Rgba::Hex(0x2E5AA8)}, {1.0f, Rgba::Hex(0x173468)}}));
    canvas.Fill(Ring(kCentre, 58, 4), gold);
    canvas.Fill(Ring(kCentre, 50, 1.5f), gold);
    // Eight petals of a compass rose, then the four suits between them.
    for (int i = 0; i < 8; ++i) {
        // The angle starts at the top and runs clockwise, since y grows downwards: i = 0 points up
        // and i = 2 to the right. Even petals are long and gold, odd ones short and pale.
        const float angle = float(std::numbers::pi) * float(i) / 4.0f;
        const float length = i % 2 == 0 ? 44.0f : 30.0f;
        const Point tip{kCentre.x + std::sin(angle) * length, kCentre.y - std::cos(angle) * length};
        const Point left{kCentre.x + std::sin(angle - 0.5f) * 9, kCentre.y - std::cos(angle - 0.5f) * 9};
        const Point right{kCentre.x + std::sin(angle + 0.5f) * 9, kCentre.y - std::cos(angle + 0.5f) * 9};
        canvas.Fill(Rasteriser::Fill(Path().AddPolygon({kCentre, left, tip, right}), kCardWidth, kCardHeight),
            i % 2 == 0 ? gold : Canvas::Paint([](float, float) { return Rgba::Hex(0xC9D8F5, 0.85f); }));
    }
    // Comes after the petals to cover the point where they all meet.
    canvas.Fill(Rasteriser::Fill(Path().AddCircle(kCentre, 7), kCardWidth, kCardHeight), gold);
}

}  // namespace

Canvas CardBackArt::Draw() {
    Canvas canvas = CardFrame::WithShadow();
    canvas.Fill(CardFrame::BodyMask(),
        LinearGradient({0, kBodyTop}, {0, kBodyBottom}, {{0.0f, Rgba::Hex(0xFFFFFF)}, {1.0f, Rgba::Hex(0xF0EDE5)}}));
    canvas.Fill(CardFrame::EdgeLine(0.0f, 2.0f), Rgba::Hex(0xB9B3A5, 0.8f));
    const Mask panel = CardFrame::BodyMask(-kRim);
    canvas.Fill(panel, PanelColour);
    canvas.Fill(CardFrame::EdgeLine(kRim + 5.0f, 2.0f), kGold.WithAlpha(0.9f));
    // Taking a smaller body away leaves a band 14 wide along the panel's edge, which the blur
    // softens inwards. The blur also spills outwards, so the intersection trims it back off the
    // white rim. Working on a copy leaves the panel mask intact for that last step.
    canvas.Fill(Mask(panel).Subtract(CardFrame::BodyMask(-kRim - 14.0f)).Blurred(6).Intersect(panel),
        Rgba::Hex(0x0A1630, 0.35f));
    Medallion(canvas);
    return canvas;
}

}  // namespace tenfold::art
