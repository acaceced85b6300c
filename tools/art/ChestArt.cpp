/*
 * Paints a chest on a square canvas by filling masks one over another, so whatever is filled later
 * covers what lies below. Draw starts with the shadow on the ground and then picks the order of
 * the two halves. An open chest gets its glow, lid and coins first and the body in front of them;
 * a closed one gets the body first, then the lid, then the lock across the seam. The metal changes
 * only the colours of the bands, rims and lock, never the shapes.
 */
#include "art/ChestArt.h"

#include "art/Paints.h"
#include "art/Rasteriser.h"

namespace tenfold::art {
namespace {

// Lengths are written as fractions of this, so they follow kSize. At 400 the body spans x 48 to
// 352 and y 200 to 344, and a band is 28 wide.
constexpr float kS = float(ChestArt::kSize);
// The body's box; y grows downwards.
constexpr float kLeft = 0.12f * kS, kRight = 0.88f * kS;
constexpr float kBodyTop = 0.50f * kS, kBodyBottom = 0.86f * kS;
constexpr float kLidTop = 0.24f * kS;
constexpr float kBand = 0.07f * kS;

// The three stops of the gradient in FillMetal, from the top of a piece to its bottom.
struct MetalColours {
    Rgba light, mid, dark;
};

MetalColours ColoursOf(ChestArt::Metal metal) {
    switch (metal) {
        case ChestArt::Metal::Silver: return {Rgba::Hex(0xF4F7FA), Rgba::Hex(0xB8C2CC), Rgba::Hex(0x6E7A86)};
        case ChestArt::Metal::Golden: return {Rgba::Hex(0xFFF1A8), Rgba::Hex(0xF2C230), Rgba::Hex(0xA8740E)};
        // Bronze leaves the switch for the return below it, which also gives a value outside the
        // enum a colour, so no path ends without a result.
        case ChestArt::Metal::Bronze: break;
    }
    return {Rgba::Hex(0xF3C08A), Rgba::Hex(0xC57A3A), Rgba::Hex(0x7A4316)};
}

// The mask has the size of the whole picture, so shapes are given in picture coordinates and can
// be united or intersected with each other directly.
Mask Shape(const Path& path) { return Rasteriser::Fill(path, ChestArt::kSize, ChestArt::kSize); }

Mask Box(float x, float y, float width, float height, float radius) {
    return Shape(Path().AddRoundedRect(x, y, width, height, radius));
}

// The gradient runs between top and bottom in picture coordinates, not over the mask's own extent,
// so pieces given the same span share their shading. From 200 to 344 the middle colour sits at 200
// + 0.45 * 144, about 265.
void FillMetal(Canvas& canvas, const Mask& mask, const MetalColours& metal, float top, float bottom) {
    canvas.Fill(mask, LinearGradient({0, top}, {0, bottom}, {{0.0f, metal.light}, {0.45f, metal.mid}, {1.0f, metal.dark}}));
}

void FillWood(Canvas& canvas, const Mask& mask, float top, float bottom) {
    canvas.Fill(mask, LinearGradient({0, top}, {0, bottom},
                                     {{0.0f, Rgba::Hex(0xA8642E)}, {0.6f, Rgba::Hex(0x7C4320)}, {1.0f, Rgba::Hex(0x5A2E14)}}));
}

// The lower half: wood between a metal rim and two upright bands, a lock plate in the middle.
void DrawBody(Canvas& canvas, const MetalColours& metal, bool open) {
    const Mask body = Box(kLeft, kBodyTop, kRight - kLeft, kBodyBottom - kBodyTop, 0.03f * kS);
    // The outline is the same shape grown by 4.8 pixels and filled dark first; the wood then
    // covers all but that rim. The lid, lock and coins get their outlines the same way.
    canvas.Fill(body.Dilated(0.012f * kS), Rgba::Hex(0x2A1608));
    FillWood(canvas, body, kBodyTop, kBodyBottom);
    // The left edges come to 88 and 284, so the bands end at 116 and 312 and lie evenly about the
    // centre at 200. DrawLid uses the same formula for a closed lid, so change both together.
    for (const float x : {kLeft + 0.10f * kS, kRight - 0.10f * kS - kBand}) {
        FillMetal(canvas, Box(x, kBodyTop, kBand, kBodyBottom - kBodyTop, 0.01f * kS), metal, kBodyTop, kBodyBottom);
    }
    // Painted after the bands, so the rim runs unbroken across their top 18 pixels.
    FillMetal(canvas, Box(kLeft, kBodyTop, kRight - kLeft, 0.045f * kS, 0.01f * kS), metal, kBodyTop,
              kBodyTop + 0.045f * kS);
    if (!open) {
        const float plate = 0.13f * kS;
        const Mask lock = Box(kS / 2 - plate / 2, kBodyTop - 0.04f * kS, plate, plate * 1.1f, 0.02f * kS);
        canvas.Fill(lock.Dilated(0.008f * kS), Rgba::Hex(0x2A1608));
        FillMetal(canvas, lock, metal, kBodyTop - 0.04f * kS, kBodyTop + plate);
        canvas.Fill(Shape(Path().AddCircle({kS / 2, kBodyTop + 0.02f * kS}, 0.018f * kS)), Rgba::Hex(0x2A1608));
    }
}

// A rounded lid over the body; open, it stands tilted back and the chest glows from inside.
void DrawLid(Canvas& canvas, const MetalColours& metal, bool open) {
    if (open) {
        // Tipped back: the lid's inner side stands above the opening, which glows with what the chest holds.
        const float lidBottom = kBodyTop - 0.04f * kS;
        // The lid becomes a trapezoid from y 40 to 184, x 76 to 324 at the top and 56 to 344 at
        // the bottom; the narrower top makes it look tipped back.
        const float lidTop = 0.10f * kS;
        const Mask lid = Shape(Path()
                                   .MoveTo({kLeft + 0.02f * kS, lidBottom})
                                   .LineTo({kLeft + 0.07f * kS, lidTop})
                                   .LineTo({kRight - 0.07f * kS, lidTop})
                                   .LineTo({kRight - 0.02f * kS, lidBottom})
                                   .Close());
        canvas.Fill(lid.Dilated(0.012f * kS), Rgba::Hex(0x2A1608));
        canvas.Fill(lid, LinearGradient({0, lidTop}, {0, lidBottom},
                                        {{0.0f, Rgba::Hex(0x4A240E)}, {1.0f, Rgba::Hex(0x7A4320)}}));
        FillMetal(canvas, Box(kLeft + 0.06f * kS, lidTop, kRight - kLeft - 0.12f * kS, 0.04f * kS, 0.01f * kS),
                  metal, lidTop, lidTop + 0.04f * kS);
        // The dark ellipse is 12 pixels wider and 8 taller on each side than the bright one, which
        // leaves a dark rim around the opening. The body, painted afterwards from y 200 down,
        // hides the lower half of both.
        canvas.Fill(Shape(Path().AddEllipse({kS / 2, kBodyTop}, 0.39f * kS, 0.085f * kS)), Rgba::Hex(0x2A1608));
        canvas.Fill(Shape(Path().AddEllipse({kS / 2, kBodyTop}, 0.36f * kS, 0.065f * kS)),
                    RadialGradient({kS / 2, kBodyTop}, 0.36f * kS,
                                   {{0.0f, Rgba::Hex(0xFFFBE0)}, {0.6f, Rgba::Hex(0xFFD75A)}, {1.0f, Rgba::Hex(0xE09A20)}},
                                   0.25f));
        for (const float x : {-0.16f, 0.0f, 0.15f}) {
            // The middle coin is lifted by another 12 pixels, to y 176 against 188 for the other
            // two. The exact comparison with 0.0f works because x is taken unchanged from the
            // list.
            const Point centre{kS / 2 + x * kS, kBodyTop - 0.03f * kS - (x == 0.0f ? 0.03f * kS : 0.0f)};
            const Mask coin = Shape(Path().AddEllipse(centre, 0.07f * kS, 0.05f * kS));
            canvas.Fill(coin.Dilated(0.006f * kS), Rgba::Hex(0x8A5A08));
            canvas.Fill(coin, RadialGradient(centre, 0.07f * kS, {{0.0f, Rgba::Hex(0xFFF4B0)}, {1.0f, Rgba::Hex(0xF0B428)}}));
        }
        return;
    }
    // The curve does not reach its control points: it starts at y 136, is pulled towards 88 and
    // peaks at 0.25 * 136 + 0.75 * 88 = 100.
    const Mask lid = Shape(Path()
                               .MoveTo({kLeft, kBodyTop})
                               .LineTo({kLeft, kLidTop + 0.10f * kS})
                               .CubicTo({kLeft, kLidTop - 0.02f * kS}, {kRight, kLidTop - 0.02f * kS},
                                        {kRight, kLidTop + 0.10f * kS})
                               .LineTo({kRight, kBodyTop})
                               .Close());
    canvas.Fill(lid.Dilated(0.012f * kS), Rgba::Hex(0x2A1608));
    FillWood(canvas, lid, kLidTop, kBodyTop);
    // The upright bands start at y 88, above the lid's highest point, and are cut to the lid's
    // shape at the end, so their tops follow its curve without a gap.
    Mask bands(ChestArt::kSize, ChestArt::kSize);
    for (const float x : {kLeft + 0.10f * kS, kRight - 0.10f * kS - kBand}) {
        bands.Unite(Box(x, kLidTop - 0.02f * kS, kBand, kBodyTop - kLidTop + 0.02f * kS, 0.0f));
    }
    bands.Unite(Box(kLeft, kBodyTop - 0.05f * kS, kRight - kLeft, 0.05f * kS, 0.0f));
    FillMetal(canvas, bands.Intersect(lid), metal, kLidTop, kBodyTop);
}

}  // namespace

Canvas ChestArt::Draw(Metal metal, bool open) {
    Canvas canvas(kSize, kSize);
    const MetalColours colours = ColoursOf(metal);
    // The shadow reaches down to y 372 before blurring while the body ends at 344, so it shows
    // below the chest. The blur amounts are plain numbers and do not grow with kSize.
    canvas.Fill(Shape(Path().AddEllipse({kS / 2, kBodyBottom + 0.02f * kS}, 0.42f * kS, 0.05f * kS)).Blurred(6),
                Rgba::Hex(0x000000, 0.35f));
    if (open) {
        canvas.Fill(Shape(Path().AddCircle({kS / 2, kBodyTop}, 0.42f * kS)).Blurred(24),
                    RadialGradient({kS / 2, kBodyTop}, 0.42f * kS,
                                   {{0.0f, Rgba::Hex(0xFFF3B0, 0.9f)}, {1.0f, Rgba::Hex(0xFFD24A, 0.0f)}}));
        // The lid has to come first here: its glowing opening and the lower edges of the side
        // coins extend below y 200 and must vanish behind the body's front.
        DrawLid(canvas, colours, true);
        DrawBody(canvas, colours, true);
    } else {
        DrawBody(canvas, colours, false);
        DrawLid(canvas, colours, false);
        const float plate = 0.13f * kS;
        // The plate spans y 176 to about 233, across the seam at 200, so it has to follow the lid,
        // which would otherwise cover its upper part.
        const Mask lock = Box(kS / 2 - plate / 2, kBodyTop - 0.06f * kS, plate, plate * 1.1f, 0.02f * kS);
        canvas.Fill(lock.Dilated(0.008f * kS), Rgba::Hex(0x2A1608));
        FillMetal(canvas, lock, colours, kBodyTop - 0.06f * kS, kBodyTop + plate);
        canvas.Fill(Shape(Path().AddCircle({kS / 2, kBodyTop}, 0.02f * kS)), Rgba::Hex(0x2A1608));
    }
    return canvas;
}

}  // namespace tenfold::art
