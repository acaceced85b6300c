/*
 * Draws the pictures of the game-over screen, each on a new canvas of its own and independent of
 * the others. The usual path is to collect outlines in a Path, turn it into a mask with
 * GameOverShape, lay a shadow, and then fill colours from back to front. Coordinates are plain
 * pixels of each canvas, so changing a canvas size does not scale its picture.
 */
#include "art/GameOverArt.h"

#include <cmath>

#include "art/Paints.h"
#include "art/Rasteriser.h"

namespace tenfold::art {
namespace {

constexpr float kGameOverPi = 3.14159265f;

// Takes the size from the canvas, so mask and picture line up pixel for pixel.
Mask GameOverShape(const Path& path, const Canvas& canvas) { return Rasteriser::Fill(path, canvas.Width(), canvas.Height()); }

// A soft drop shadow of the shape, below and a little blurred, so the pictures stand off the dimmed board.
void GameOverShadow(Canvas& canvas, const Mask& shape) { canvas.Fill(shape.Shifted(0, 6).Blurred(5), Rgba::Hex(0x000000, 0.3f)); }

// The span is in canvas pixels and callers pass roughly the extent of the piece. For 30 to 200 the
// middle gold falls at 30 + 0.45 * 170 = 106.5.
Canvas::Paint GameOverGold(float top, float bottom) {
    return LinearGradient({0, top}, {0, bottom},
                          {{0.0f, Rgba::Hex(0xFFF3A6)}, {0.45f, Rgba::Hex(0xF7C531)}, {1.0f, Rgba::Hex(0xC98A12)}});
}

}  // namespace

Canvas GameOverArt::Ribbon() {
    Canvas canvas(1000, 200);
    Path tails;
    // The last point, at half the height (60 + 190) / 2 = 125, cuts the notch into the tail. The
    // right tail mirrors the left one by x = 1000 - x.
    tails.AddPolygon({{20, 60}, {170, 60}, {170, 190}, {20, 190}, {70, 125}});
    tails.AddPolygon({{980, 60}, {830, 60}, {830, 190}, {980, 190}, {930, 125}});
    const Mask tailMask = GameOverShape(tails, canvas);
    Path band;
    band.AddRoundedRect(120, 20, 760, 150, 18);
    const Mask bandMask = GameOverShape(band, canvas);
    // Unite changes the mask it is called on, so it works on a copy and bandMask stays usable for
    // its own fill. One shadow for the joined shape also avoids a darker patch where the parts
    // overlap: two layers of 0.3 would add up to 0.51.
    GameOverShadow(canvas, Mask(bandMask).Unite(tailMask));
    canvas.Fill(tailMask, LinearGradient({0, 60}, {0, 190}, {{0.0f, Rgba::Hex(0xB8262B)}, {1.0f, Rgba::Hex(0x7E1519)}}));
    Path folds;
    // The folds must come after the tails and before the band. The band covers them down to y 170,
    // leaving the dark corners between there and the tails' lower edge at 190.
    folds.AddPolygon({{120, 150}, {170, 150}, {170, 190}});
    folds.AddPolygon({{880, 150}, {830, 150}, {830, 190}});
    canvas.Fill(GameOverShape(folds, canvas), Rgba::Hex(0x5A0E11));
    canvas.Fill(bandMask, LinearGradient({0, 20}, {0, 170}, {{0.0f, Rgba::Hex(0xF2555A)}, {1.0f, Rgba::Hex(0xC7282E)}}));
    Path edge;
    edge.AddRoundedRect(134, 32, 732, 8, 4);
    edge.AddRoundedRect(134, 150, 732, 8, 4);
    canvas.Fill(GameOverShape(edge, canvas), Rgba::Hex(0xFFFFFF, 0.35f));
    return canvas;
}

Canvas GameOverArt::Crown() {
    Canvas canvas(300, 230);
    Path crown;
    // Spikes and dips alternate between the two base corners. The three spike points are repeated
    // for the balls below, so both lists have to change together.
    crown.AddPolygon({{30, 190}, {20, 60}, {90, 120}, {150, 30}, {210, 120}, {280, 60}, {270, 190}});
    const Mask crownMask = GameOverShape(crown, canvas);
    Path band;
    band.AddRoundedRect(28, 165, 244, 45, 12);
    const Mask bandMask = GameOverShape(band, canvas);
    GameOverShadow(canvas, Mask(crownMask).Unite(bandMask));
    canvas.Fill(crownMask, GameOverGold(30, 200));
    canvas.Fill(bandMask, GameOverGold(165, 215));
    Path tips;
    for (Point tip : {Point{20, 60}, Point{150, 30}, Point{280, 60}}) {
        tips.AddCircle(tip, 16);
    }
    // The balls reach from y 14 to 76, so one gradient from 10 to 80 shades all three, and the
    // middle one comes out lighter because it sits higher.
    canvas.Fill(GameOverShape(tips, canvas), GameOverGold(10, 80));
    const Rgba gems[3] = {Rgba::Hex(0x2F8BE6), Rgba::Hex(0xE63946), Rgba::Hex(0x2FB36B)};
    // Colours and positions are paired by index, and the loop's count of 3 has to match both
    // arrays.
    const Point at[3] = {{85, 187}, {150, 187}, {215, 187}};
    for (int i = 0; i < 3; ++i) {
        Path gem;
        gem.AddEllipse(at[i], 17, 14);
        canvas.Fill(GameOverShape(gem, canvas), gems[i]);
        Path shine;
        shine.AddCircle({at[i].x - 5, at[i].y - 5}, 5);
        canvas.Fill(GameOverShape(shine, canvas), Rgba::Hex(0xFFFFFF, 0.7f));
    }
    return canvas;
}

Canvas GameOverArt::Confetti() {
    Canvas canvas(24, 14);
    Path scrap;
    // Leaves a clear margin of one pixel on each side: 1 + 22 of 24 across and 1 + 12 of 14 down.
    scrap.AddRoundedRect(1, 1, 22, 12, 3);
    canvas.Fill(GameOverShape(scrap, canvas), Rgba::Hex(0xFFFFFF));
    return canvas;
}

Canvas GameOverArt::Cup() {
    Canvas canvas(120, 120);
    Path cup;
    cup.MoveTo({22, 14}).LineTo({98, 14}).QuadTo({98, 70}, {64, 78}).LineTo({56, 78}).QuadTo({22, 70}, {22, 14}).Close();
    // The stem, y 76 to 96, reaches two pixels into both the bowl, which ends at 78, and the foot,
    // which starts at 94, so moving one part means moving its neighbours.
    cup.AddRoundedRect(52, 76, 16, 20, 3);
    cup.AddRoundedRect(34, 94, 52, 14, 5);
    Path handles;
    handles.AddEllipse({22, 36}, 16, 18);
    handles.AddEllipse({98, 36}, 16, 18);
    Path holes;
    holes.AddEllipse({22, 36}, 8, 10);
    holes.AddEllipse({98, 36}, 8, 10);
    // Taking the smaller ellipses away leaves rings 8 pixels thick. They are centred on the cup's
    // side edges at x 22 and 98, and the cup, filled after them, covers the parts that fall inside
    // the bowl.
    const Mask handleMask = GameOverShape(handles, canvas).Subtract(GameOverShape(holes, canvas));
    const Mask cupMask = GameOverShape(cup, canvas);
    GameOverShadow(canvas, Mask(cupMask).Unite(handleMask));
    canvas.Fill(handleMask, GameOverGold(18, 56));
    canvas.Fill(cupMask, GameOverGold(14, 108));
    Path shine;
    shine.AddRoundedRect(36, 20, 10, 36, 5);
    canvas.Fill(GameOverShape(shine, canvas), Rgba::Hex(0xFFFFFF, 0.45f));
    return canvas;
}

Canvas GameOverArt::Coin() {
    Canvas canvas(100, 100);
    Path coin;
    coin.AddCircle({50, 50}, 44);
    const Mask coinMask = GameOverShape(coin, canvas);
    GameOverShadow(canvas, coinMask);
    canvas.Fill(coinMask, GameOverGold(6, 94));
    Path inner;
    inner.AddCircle({50, 50}, 32);
    Path innerHole;
    innerHole.AddCircle({50, 50}, 27);
    // Radius 32 less radius 27 leaves an engraved ring 5 pixels wide. At 0.8 opacity some of the
    // gold's shading shows through.
    canvas.Fill(GameOverShape(inner, canvas).Subtract(GameOverShape(innerHole, canvas)), Rgba::Hex(0xB57A0E, 0.8f));
    Path mark;
    mark.AddRoundedRect(44, 32, 12, 36, 5);
    canvas.Fill(GameOverShape(mark, canvas), Rgba::Hex(0xB57A0E, 0.8f));
    return canvas;
}

Canvas GameOverArt::Xp() {
    Canvas canvas(100, 100);
    std::vector<Point> points;
    // Ten points, 36 degrees apart, alternate between the tips at radius 46 and the inner corners
    // at 22. The angle starts at -90 degrees, which is up because y grows downwards: point 0 is
    // (50, 6) and point 1 about (62.9, 34.2).
    for (int i = 0; i < 10; ++i) {
        const float angle = -kGameOverPi / 2 + static_cast<float>(i) * kGameOverPi / 5;
        const float radius = i % 2 == 0 ? 46.0f : 22.0f;
        points.push_back({50 + radius * std::cos(angle), 52 + radius * std::sin(angle)});
    }
    Path star;
    star.AddPolygon(points);
    const Mask starMask = GameOverShape(star, canvas);
    GameOverShadow(canvas, starMask);
    // The gradient ends at y 98, below the lowest tips at about 89, so the star never quite
    // reaches the darkest blue.
    canvas.Fill(starMask, LinearGradient({0, 6}, {0, 98}, {{0.0f, Rgba::Hex(0x8FD3FF)}, {1.0f, Rgba::Hex(0x2A6FD6)}}));
    return canvas;
}

}  // namespace tenfold::art
