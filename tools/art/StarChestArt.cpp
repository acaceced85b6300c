/*
 * Paints a shut chest, an open chest and a separate star in layers, back to front, so the order of
 * the fills decides what hides what. Outlines become coverage masks through the rasteriser, and
 * Gold and Wood turn a mask into a rimmed part with a vertical gradient. Both chests share Shadow
 * and Body and differ in what is painted around them. Many positions are plain pixel numbers
 * fitted to the 460 by 368 canvas, so a new chest size means revisiting them.
 */
#include "art/StarChestArt.h"

#include <cmath>
#include <vector>

#include "art/Paints.h"
#include "art/Rasteriser.h"

namespace tenfold::art {
namespace {

constexpr int W = StarChestArt::kChestWidth;
constexpr int H = StarChestArt::kChestHeight;
constexpr float kPi = 3.14159265f;

const Rgba kWoodLight = Rgba::Hex(0xD08A34);
const Rgba kWoodDark = Rgba::Hex(0x8A4F17);
const Rgba kGoldLight = Rgba::Hex(0xFFE27D);
const Rgba kGoldDark = Rgba::Hex(0xC08A22);
const Rgba kOutline = Rgba::Hex(0x4A2A0C);
const Rgba kInside = Rgba::Hex(0x3A200B);

Mask Shape(const Path& path, int width = W, int height = H) { return Rasteriser::Fill(path, width, height); }

Mask Rect(float x, float y, float width, float height, float radius) {
    return Shape(Path().AddRoundedRect(x, y, width, height, radius));
}

// Steps 36 degrees at a time from straight up (y grows downwards), switching between the two
// radii. With radii 30 and 13 around (230, 184) the first point is (230, 154).
std::vector<Point> StarPoints(Point centre, float outer, float inner) {
    std::vector<Point> points;
    for (int i = 0; i < 10; ++i) {
        const float angle = -kPi / 2 + kPi * static_cast<float>(i) / 5.0f;
        const float radius = i % 2 == 0 ? outer : inner;
        points.push_back({centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)});
    }
    return points;
}

// The grown mask goes first, so that the gradient over it leaves a rim of about 3 pixels. `top`
// and `bottom` are canvas rows, not offsets within the mask.
void Gold(Canvas& canvas, const Mask& mask, float top, float bottom) {
    canvas.Fill(Mask(mask).Dilated(3), kOutline);
    canvas.Fill(mask, LinearGradient({0, top}, {0, bottom}, {{0.0f, kGoldLight}, {1.0f, kGoldDark}}));
}

void Wood(Canvas& canvas, const Mask& mask, float top, float bottom, bool planks) {
    canvas.Fill(Mask(mask).Dilated(4), kOutline);
    canvas.Fill(mask, LinearGradient({0, top}, {0, bottom}, {{0.0f, kWoodLight}, {1.0f, kWoodDark}}));
    if (!planks) return;
    // For the box, from 168 to 338, the seams fall at 216, 264 and 312. The mask is copied because
    // Intersect changes the object it is called on.
    for (float y = top + 48; y < bottom - 20; y += 48)
        canvas.Fill(Mask(mask).Intersect(Rect(0, y, W, 4, 0)), kOutline.WithAlpha(0.45f));
}

void Shadow(Canvas& canvas) {
    canvas.Fill(Shape(Path().AddEllipse({W / 2.0f, H - 22.0f}, 205, 20)).Blurred(8), Rgba::Hex(0x000000, 0.35f));
}

// The lower box with its bands and rim; the lid goes over or behind it.
void Body(Canvas& canvas) {
    const float top = 168, bottom = H - 30;
    Wood(canvas, Rect(44, top, W - 88, bottom - top, 20), top, bottom, true);
    for (float x : {96.0f, W - 126.0f}) Gold(canvas, Rect(x, top, 30, bottom - top, 6), top, bottom);
    // Painted last to cover the lower ends of the bands, and 4 pixels wider than the box on each
    // side.
    Gold(canvas, Rect(40, bottom - 26, W - 80, 26, 10), bottom - 26, bottom);
}

Canvas StarPicture(int size) {
    Canvas canvas(size, size);
    // A star reaches its full radius upwards but only about 0.81 of it downwards. Moving the
    // centre down by 4% evens the margins: at size 128 the star spans rows 10 to 117.
    const Point centre{size / 2.0f, size / 2.0f + size * 0.04f};
    const Mask star = Shape(Path().AddPolygon(StarPoints(centre, size * 0.46f, size * 0.2f)), size, size);
    canvas.Fill(Mask(star).Dilated(size * 0.035f), Rgba::Hex(0xA36A0C));
    const ColourStops gold = {{0.0f, Rgba::Hex(0xFFF08A)}, {1.0f, Rgba::Hex(0xF4A712)}};
    canvas.Fill(star, LinearGradient({0, 0}, {0, float(size)}, gold));
    const Mask shine = Shape(Path().AddPolygon(StarPoints({centre.x - size * 0.05f, centre.y - size * 0.07f},
                                                   size * 0.22f, size * 0.1f)),
        size, size);
    canvas.Fill(shine.Blurred(size * 0.03f), Rgba::Hex(0xFFFFFF, 0.45f));
    return canvas;
}

}  // namespace

Canvas StarChestArt::Closed() {
    Canvas canvas(W, H);
    Shadow(canvas);
    Body(canvas);
    // The domed lid over the box, its bands running on from the box's.
    const float top = 52, bottom = 178;
    const Mask lid = Rect(34, top, W - 68, bottom - top, 58);
    Wood(canvas, lid, top, bottom, false);
    // These positions repeat the ones in Body; change both together or the bands no longer meet.
    for (float x : {96.0f, W - 126.0f})
        Gold(canvas, Mask(lid).Intersect(Rect(x, top, 30, bottom - top, 0)), top, bottom);
    // The clip matters at the rounded corners: in row 62 the lid only starts near x = 59, while
    // the strip starts at 34.
    canvas.Fill(Mask(lid).Intersect(Rect(34, top + 10, W - 68, 16, 8)), Rgba::Hex(0xFFFFFF, 0.18f));
    Gold(canvas, Rect(30, bottom - 18, W - 60, 22, 10), bottom - 18, bottom + 4);
    // The lock over the lid's rim.
    const Mask plate = Rect(W / 2.0f - 42, 142, 84, 96, 18);
    Gold(canvas, plate, 142, 238);
    canvas.Fill(Shape(Path().AddPolygon(StarPoints({W / 2.0f, 184}, 30, 13))), Rgba::Hex(0xFFF6C8));
    return canvas;
}

Canvas StarChestArt::Open() {
    Canvas canvas(W, H);
    Shadow(canvas);
    // The lid thrown back: its inside shows above the box, and light pours from the open box.
    const Mask lidInside = Shape(Path().AddPolygon({{70, 30}, {W - 70.0f, 30}, {W - 40.0f, 160}, {40, 160}}));
    canvas.Fill(Mask(lidInside).Dilated(4), kOutline);
    canvas.Fill(lidInside, LinearGradient({0, 30}, {0, 160}, {{0.0f, kWoodDark}, {1.0f, kWoodLight}}));
    canvas.Fill(Mask(lidInside).Intersect(Rect(0, 26, W, 20, 0)), kGoldDark);
    // Painted before the box, which then hides the lower half of the glow.
    canvas.Fill(Shape(Path().AddEllipse({W / 2.0f, 165}, 170, 70)).Blurred(26), Rgba::Hex(0xFFF1A8, 0.7f));
    Body(canvas);
    const Mask mouth = Rect(56, 160, W - 112, 34, 12);
    canvas.Fill(mouth, kInside);
    // Not clipped to the mouth, so the light spills over its edges.
    canvas.Fill(Shape(Path().AddEllipse({W / 2.0f, 170}, 150, 26)).Blurred(10), Rgba::Hex(0xFFE58A, 0.9f));
    for (const Point sparkle : {Point{150, 90}, Point{310, 70}, Point{230, 40}})
        canvas.Fill(Shape(Path().AddPolygon(StarPoints(sparkle, 18, 7))), Rgba::Hex(0xFFFBE0));
    return canvas;
}

Canvas StarChestArt::Star() { return StarPicture(kStarSize); }

}  // namespace tenfold::art
