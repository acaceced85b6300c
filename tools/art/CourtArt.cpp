/*
 * Paints the bust of a Jack, Queen or King back to front onto one canvas, so the order of the
 * calls in Draw decides what hides what. Outlines and most paints are given in sketch coordinates;
 * Shape and Sketched carry both to the drawn size with the same scaling, while the panel, the
 * frame and the chest emblem are laid out directly in sprite pixels. The bust passes through
 * Paint, which clips it to the panel, and the frame goes on last, over the clipped edge.
 */
#include "art/CourtArt.h"

#include <algorithm>
#include <cmath>

#include "art/FaceArt.h"
#include "art/FaceLayout.h"
#include "art/Paints.h"
#include "art/Rasteriser.h"

namespace tenfold::art {

using namespace FaceLayout;

namespace {

constexpr int kWidth = kCourtWidth;
constexpr int kHeight = kCourtHeight;
constexpr float kLeft = kCourtFrameInset;
// With the layout's sizes the frame spans x 4 to 266 and y 2 to 324 of the 270 by 338 sprite, so
// kCentre, 135, is also the middle of the frame.
constexpr float kRight = float(kCourtWidth) - kCourtFrameInset;
constexpr float kTop = 2.0f;
constexpr float kBottom = float(kCourtHeight) - kCourtFrameBottomGap;
constexpr float kCentre = float(kCourtWidth) / 2;
// Height of the face's centre in the sketch, not in the sprite: ToFigure moves 172 up to 324 - 152
// * 1.2 = 141.6. The features are placed relative to it, but the robe, the collar and the crowns
// use absolute sketch heights and do not follow when it changes.
constexpr float kHeadY = 172.0f;
constexpr float kFigureScale = 1.2f;

const Rgba kSkin = Rgba::Hex(0xF4D4BC);
const Rgba kSkinShade = Rgba::Hex(0xE3B79C);

Mask Fill(const Path& path) { return Rasteriser::Fill(path, kWidth, kHeight); }

// Three stops from pale to dark gold over the given heights. The heights are read in whatever
// coordinates the paint is called with, so bust parts use SketchGold and parts laid out in sprite
// pixels use this directly.
Canvas::Paint Gold(float top, float bottom) {
    return LinearGradient({0, top}, {0, bottom},
        {{0.0f, Rgba::Hex(0xFBE39A)}, {0.45f, Rgba::Hex(0xE2B24C)}, {1.0f, Rgba::Hex(0xB27A22)}});
}

// The robe's colours: the suit's red, or a deep royal blue that reads as the black suits' colour on the card.
Rgba RobeTop(bool red) { return red ? Rgba::Hex(0xD8343F) : Rgba::Hex(0x34466F); }
Rgba RobeBottom(bool red) { return red ? Rgba::Hex(0x9E1424) : Rgba::Hex(0x1B2440); }

// Holds the state of a single portrait. Each step adds to _canvas and nothing clears it, so one
// painter serves one call of Draw.
class PortraitPainter {
public:
    // _inside is the frame's inner outline, inset by 3 with radius 13, and must match `inner` in
    // Frame. If the two drift apart, a gap opens between panel and frame or the panel shows beyond
    // it.
    PortraitPainter(Suit suit, int value)
        : _suit(suit), _value(value), _red(IsRed(suit)), _canvas(kWidth, kHeight),
          _inside(Fill(Path().AddRoundedRect(kLeft + 3, kTop + 3, kRight - kLeft - 6, kBottom - kTop - 6, 13))) {}

    // The Queen's long hair comes before the robe so that it falls behind the shoulders. Beard,
    // crown and cap come after the head because they cover parts of the face and hair. Values 11,
    // 12 and 13 select the variants; the steps without a condition are common to all three.
    Canvas Draw() {
        Panel();
        if (_value == 12) QueenHairBack();
        Robe();
        Head();
        if (_value == 13) KingBeard();
        if (_value == 13) Crown(5, 46, 62, 86);
        if (_value == 12) Crown(3, 38, 40, 106);
        if (_value == 11) JackCap();
        Frame();
        return _canvas;
    }

private:
    // The bust is drawn a size up from its sketch, growing from the frame's bottom centre.
    static Point ToFigure(Point p) { return {kCentre + (p.x - kCentre) * kFigureScale, kBottom + (p.y - kBottom) * kFigureScale}; }
    // Exact inverse of ToFigure. Both must change together, or gradients slide away from the
    // shapes they shade.
    static Point FromFigure(Point p) {
        return {kCentre + (p.x - kCentre) / kFigureScale, kBottom + (p.y - kBottom) / kFigureScale};
    }
    // The outline is scaled before it is rasterised, so edges are as sharp as if drawn at full
    // size. Anything done to the resulting mask afterwards, such as Dilated or Blurred, is
    // measured in sprite pixels and is not scaled.
    static Mask Shape(const Path& path) { return Fill(path.Mapped(ToFigure)); }
    // A paint laid out in the sketch's coordinates, following the bust to its drawn size.
    static Canvas::Paint Sketched(Canvas::Paint paint) {
        // The canvas asks for colours at sprite positions, so each one is taken back to the sketch
        // before the wrapped paint sees it. The lambda holds its own copy of that paint and can
        // outlive the call.
        return [paint](float x, float y) {
            const Point p = FromFigure({x, y});
            return paint(p.x, p.y);
        };
    }
    static Canvas::Paint SketchGold(float top, float bottom) { return Sketched(Gold(top, bottom)); }

    // The mask is taken by value because Intersect changes it in place; callers can go on using
    // theirs. The clipping is needed: the robe reaches 128 * 1.2 = 153.6 pixels either side of the
    // centre, wider than the sprite's half width of 135.
    void Paint(Mask mask, const Canvas::Paint& paint) { _canvas.Fill(mask.Intersect(_inside), paint); }
    void Paint(Mask mask, const Rgba& colour) { _canvas.Fill(mask.Intersect(_inside), colour); }

    void Panel() {
        const Rgba top = _red ? Rgba::Hex(0xFFF4EC) : Rgba::Hex(0xF3F5F9);
        const Rgba bottom = _red ? Rgba::Hex(0xF4D6CB) : Rgba::Hex(0xD6DCE8);
        // Filled directly, since _inside is itself the mask. Going through Paint would multiply it
        // by itself and thin its soft edge, turning a coverage of 0.5 into 0.25.
        _canvas.Fill(_inside, LinearGradient({0, kTop}, {0, kBottom}, {{0.0f, top}, {1.0f, bottom}}));
        // The glow is a circle in sprite pixels, so only its centre is mapped, to y = 324 - 162 *
        // 1.2 = 129.6, behind the upper part of the head. It fades to zero alpha at the circle's
        // radius and leaves no visible rim.
        const Point glow = ToFigure({kCentre, kHeadY - 10});
        Paint(Fill(Path().AddCircle(glow, 118)),
            RadialGradient(glow, 118,
                {{0.0f, Rgba::Hex(0xFFFFFF, 0.85f)}, {1.0f, Rgba::Hex(0xFFFFFF, 0.0f)}}));
        // Fine diagonal hatching in the corners, like the engraved ground of a classic court card.
        Mask hatch(kWidth, kHeight);
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                // x + y is constant along a diagonal, so the pattern repeats every 9 pixels. Only
                // the phases 4 and 5 lie close enough to 4.5 to count: (1.2 - 0.5) * 0.5 = 0.35.
                // Phases 3 and 6 already give 1.2 - 1.5, clamped to 0, which leaves lines two
                // pixels wide.
                const float phase = std::fmod(float(x + y), 9.0f);
                hatch.Ref(x, y) = std::clamp(1.2f - std::abs(phase - 4.5f), 0.0f, 1.0f) * 0.5f;
            }
        // Clears the hatching behind the bust. The blurred ellipse makes the lines fade out
        // towards the middle instead of stopping at an edge.
        hatch.Subtract(Fill(Path().AddEllipse({kCentre, kHeadY + 10}, 128, 150)).Blurred(10));
        Paint(hatch, SuitInkBottom(_red).WithAlpha(0.16f));
    }

    // Two rings, each an outer shape minus an inner one: 3 pixels of suit ink at the edge, then 2
    // pixels of gold between insets 7 and 9. They bypass Paint because the ink ring lies just
    // outside _inside and would be clipped away.
    void Frame() {
        Path outer, inner, gold, goldInner;
        outer.AddRoundedRect(kLeft, kTop, kRight - kLeft, kBottom - kTop, 16);
        inner.AddRoundedRect(kLeft + 3, kTop + 3, kRight - kLeft - 6, kBottom - kTop - 6, 13);
        _canvas.Fill(Fill(outer).Subtract(Fill(inner)), SuitInk(_red, kTop, kBottom));
        gold.AddRoundedRect(kLeft + 7, kTop + 7, kRight - kLeft - 14, kBottom - kTop - 14, 10);
        goldInner.AddRoundedRect(kLeft + 9, kTop + 9, kRight - kLeft - 18, kBottom - kTop - 18, 8);
        _canvas.Fill(Fill(gold).Subtract(Fill(goldInner)), Gold(kTop, kBottom));
    }

    static Canvas::Paint SuitInk(bool red, float top, float bottom) { return FaceArt::SuitInk(red, top, bottom); }

    void Robe() {
        Path robe;
        // The hem runs 4 units below kBottom and is cut off by the clip, so the robe meets the
        // frame without a gap.
        robe.MoveTo({kCentre - 128, kBottom + 4})
            .CubicTo({kCentre - 124, 268}, {kCentre - 96, 240}, {kCentre - 44, 232})
            .LineTo({kCentre + 44, 232})
            .CubicTo({kCentre + 96, 240}, {kCentre + 124, 268}, {kCentre + 128, kBottom + 4})
            .Close();
        Paint(Shape(robe), Sketched(LinearGradient({0, 232}, {0, kBottom}, {{0.0f, RobeTop(_red)}, {1.0f, RobeBottom(_red)}})));
        // The gold collar that frames the neck, and the suit worn on the chest.
        Path collar;
        collar.MoveTo({kCentre - 50, 232})
            .QuadTo({kCentre, 246}, {kCentre + 50, 232})
            .LineTo({kCentre + 34, 262})
            .QuadTo({kCentre, 276}, {kCentre - 34, 262})
            .Close();
        Paint(Shape(collar), SketchGold(232, 276));
        Path neck;
        neck.AddRoundedRect(kCentre - 17, kHeadY + 26, 34, 40, 10);
        // The skin is darkest at the top, where the neck comes out from under the chin. Head is
        // drawn later and covers the neck's upper end.
        Paint(Shape(neck), Sketched(LinearGradient({0, kHeadY + 26}, {0, 238}, {{0.0f, kSkinShade}, {1.0f, kSkin}})));
        // SuitMask works in sprite pixels, so the centre and the height are scaled by hand here:
        // (135, 290) becomes (135, 283.2) and 38 becomes 45.6. For the same reason the rim takes
        // Gold and not SketchGold.
        const Point emblemCentre = ToFigure({kCentre, 290});
        const Mask emblem = FaceArt::SuitMask(_suit, emblemCentre, 38 * kFigureScale, kWidth, kHeight);
        // The grown shape goes first and the white emblem over it, which leaves a gold rim about 3
        // pixels wide.
        Paint(emblem.Dilated(3.0f), Gold(emblemCentre.y - 25, emblemCentre.y + 25));
        Paint(emblem, Rgba::Hex(0xFFFFFF));
    }

    // Works from the skin outwards: face, ears, hair, then the features. Hair before eyes and
    // brows matters, since a fringe painted later could cover them.
    void Head() {
        // The gradient's centre sits up and to the left of the face's centre, which puts the
        // highlight on that side.
        Paint(Shape(Path().AddEllipse({kCentre, kHeadY}, 41, 48)),
            Sketched(RadialGradient({kCentre - 8, kHeadY - 14}, 60, {{0.0f, Rgba::Hex(0xFBE3D0)}, {1.0f, kSkin}})));
        Paint(Shape(Path().AddEllipse({kCentre - 41, kHeadY + 4}, 7, 11)), kSkinShade);
        Paint(Shape(Path().AddEllipse({kCentre + 41, kHeadY + 4}, 7, 11)), kSkinShade);
        if (_value != 12) ShortHair();
        else QueenFringe();
        const Rgba eyes = Rgba::Hex(0x2B2330);
        Paint(Shape(Path().AddEllipse({kCentre - 15, kHeadY + 2}, 4.5f, 5.5f)), eyes);
        Paint(Shape(Path().AddEllipse({kCentre + 15, kHeadY + 2}, 4.5f, 5.5f)), eyes);
        Path brows;
        brows.AddRoundedRect(kCentre - 24, kHeadY - 11, 17, 4, 2).AddRoundedRect(kCentre + 7, kHeadY - 11, 17, 4, 2);
        Paint(Shape(brows), _value == 13 ? Rgba::Hex(0x9C958C) : Rgba::Hex(0x5A3A24));
        // Blurring the mask softens the cheeks' edges, and the low alpha lets the skin show
        // through.
        Paint(Shape(Path().AddCircle({kCentre - 23, kHeadY + 18}, 8)).Blurred(3), Rgba::Hex(0xF08A8A, 0.45f));
        Paint(Shape(Path().AddCircle({kCentre + 23, kHeadY + 18}, 8)).Blurred(3), Rgba::Hex(0xF08A8A, 0.45f));
        Path nose;
        nose.MoveTo({kCentre - 4, kHeadY + 16}).QuadTo({kCentre, kHeadY + 21}, {kCentre + 4, kHeadY + 16})
            .LineTo({kCentre + 4, kHeadY + 18}).QuadTo({kCentre, kHeadY + 23}, {kCentre - 4, kHeadY + 18}).Close();
        Paint(Shape(nose), kSkinShade);
        Path mouth;
        // A crescent between two curves that share their end points. At the centre the lower curve
        // reaches kHeadY + 33 and the upper one kHeadY + 31, halfway between the ends and each
        // control point.
        mouth.MoveTo({kCentre - 10, kHeadY + 29}).QuadTo({kCentre, kHeadY + 37}, {kCentre + 10, kHeadY + 29})
            .QuadTo({kCentre, kHeadY + 33}, {kCentre - 10, kHeadY + 29}).Close();
        Paint(Shape(mouth), Rgba::Hex(0xC0485A));
    }

    // Shared by the Jack and the King, who differ only in colour. The outline runs over the top of
    // the head and returns along the hairline, leaving the face open.
    void ShortHair() {
        const Rgba hair = _value == 13 ? Rgba::Hex(0xD9D4CC) : Rgba::Hex(0x6B4326);
        Path path;
        path.MoveTo({kCentre - 44, kHeadY + 2})
            .CubicTo({kCentre - 48, kHeadY - 46}, {kCentre - 18, kHeadY - 54}, {kCentre, kHeadY - 52})
            .CubicTo({kCentre + 18, kHeadY - 54}, {kCentre + 48, kHeadY - 46}, {kCentre + 44, kHeadY + 2})
            .CubicTo({kCentre + 40, kHeadY - 18}, {kCentre + 30, kHeadY - 28}, {kCentre + 10, kHeadY - 30})
            .CubicTo({kCentre - 4, kHeadY - 26}, {kCentre - 28, kHeadY - 30}, {kCentre - 44, kHeadY + 2})
            .Close();
        Paint(Shape(path), hair);
    }

    // One closed shape around the whole head, reaching 62 units to the side where the face reaches
    // 41. The face is painted over its middle, so only the sides and the lower locks remain
    // visible.
    void QueenHairBack() {
        Path hair;
        hair.MoveTo({kCentre, kHeadY - 56})
            .CubicTo({kCentre + 60, kHeadY - 56}, {kCentre + 66, kHeadY + 10}, {kCentre + 62, kHeadY + 62})
            .CubicTo({kCentre + 58, kHeadY + 78}, {kCentre + 30, kHeadY + 80}, {kCentre, kHeadY + 70})
            .CubicTo({kCentre - 30, kHeadY + 80}, {kCentre - 58, kHeadY + 78}, {kCentre - 62, kHeadY + 62})
            .CubicTo({kCentre - 66, kHeadY + 10}, {kCentre - 60, kHeadY - 56}, {kCentre, kHeadY - 56})
            .Close();
        Paint(Shape(hair), Sketched(LinearGradient({0, kHeadY - 56}, {0, kHeadY + 80},
                              {{0.0f, Rgba::Hex(0xB0713A)}, {1.0f, Rgba::Hex(0x7A4420)}})));
    }

    void QueenFringe() {
        Path fringe;
        fringe.MoveTo({kCentre - 45, kHeadY + 6})
            .CubicTo({kCentre - 50, kHeadY - 50}, {kCentre + 50, kHeadY - 50}, {kCentre + 45, kHeadY + 6})
            .CubicTo({kCentre + 36, kHeadY - 22}, {kCentre + 14, kHeadY - 30}, {kCentre, kHeadY - 24})
            .CubicTo({kCentre - 14, kHeadY - 30}, {kCentre - 36, kHeadY - 22}, {kCentre - 45, kHeadY + 6})
            .Close();
        Paint(Shape(fringe), Rgba::Hex(0xA4652F));
    }

    void KingBeard() {
        const Rgba beard = Rgba::Hex(0xE9E5DE);
        Path path;
        // The beard's inner edge lies at kHeadY + 34 on the centre line and the moustache ends at
        // kHeadY + 30. The mouth, already painted by Head between 31 and 33, stays visible in that
        // gap.
        path.MoveTo({kCentre - 42, kHeadY + 4})
            .CubicTo({kCentre - 42, kHeadY + 50}, {kCentre - 22, kHeadY + 74}, {kCentre, kHeadY + 80})
            .CubicTo({kCentre + 22, kHeadY + 74}, {kCentre + 42, kHeadY + 50}, {kCentre + 42, kHeadY + 4})
            .CubicTo({kCentre + 30, kHeadY + 30}, {kCentre + 14, kHeadY + 26}, {kCentre, kHeadY + 34})
            .CubicTo({kCentre - 14, kHeadY + 26}, {kCentre - 30, kHeadY + 30}, {kCentre - 42, kHeadY + 4})
            .Close();
        Paint(Shape(path), Sketched(LinearGradient({0, kHeadY}, {0, kHeadY + 80},
                              {{0.0f, beard}, {1.0f, Rgba::Hex(0xC9C3B8)}})));
        Path moustache;
        moustache.MoveTo({kCentre, kHeadY + 22})
            .CubicTo({kCentre + 12, kHeadY + 18}, {kCentre + 24, kHeadY + 24}, {kCentre + 26, kHeadY + 34})
            .CubicTo({kCentre + 16, kHeadY + 28}, {kCentre + 8, kHeadY + 30}, {kCentre, kHeadY + 30})
            .CubicTo({kCentre - 8, kHeadY + 30}, {kCentre - 16, kHeadY + 28}, {kCentre - 26, kHeadY + 34})
            .CubicTo({kCentre - 24, kHeadY + 24}, {kCentre - 12, kHeadY + 18}, {kCentre, kHeadY + 22})
            .Close();
        Paint(Shape(moustache), Rgba::Hex(0xD2CCC2));
    }

    // A band with `points` spikes, `halfWidth` wide either side, `height` tall, its top at `top`.
    void Crown(int points, float halfWidth, float height, float top) {
        // The lowest 18 units are the band. For the King, top 86 and height 62 put the band
        // between 130 and 148.
        const float bandTop = top + height - 18, bandBottom = top + height;
        Path crown;
        crown.MoveTo({kCentre - halfWidth, bandBottom});
        for (int i = 0; i < points; ++i) {
            // Tips sit in the middle of equal slices of the width and valleys on the borders
            // between them. The King's 92 units in 5 slices give a first tip at 98.2, a first
            // valley at 107.4 and the third tip exactly on the centre, 135.
            const float tipX = kCentre - halfWidth + 2 * halfWidth * (float(i) + 0.5f) / float(points);
            const float valleyX = kCentre - halfWidth + 2 * halfWidth * float(i + 1) / float(points);
            // The middle tip stands 8 units taller than the others. This needs an odd number of
            // points; an even one would raise a tip right of the centre.
            const bool centre = i == points / 2;
            crown.LineTo({tipX - 3, top + (centre ? 0 : 8)}).LineTo({tipX + 3, top + (centre ? 0 : 8)});
            // No valley follows the last tip; the outline drops straight to the band's right end,
            // mirroring its start on the left.
            if (i + 1 < points) crown.LineTo({valleyX, bandTop - 6});
        }
        crown.LineTo({kCentre + halfWidth, bandBottom}).Close();
        const Mask shape = Shape(crown);
        // The copy grown by 2 pixels is painted first, so a dark outline is left around the gold.
        Paint(Mask(shape).Dilated(2.0f), Rgba::Hex(0x8A5A14));
        Paint(shape, SketchGold(top, bandBottom));
        Path band;
        band.AddRoundedRect(kCentre - halfWidth - 2, bandTop, 2 * halfWidth + 4, bandBottom - bandTop, 5);
        // The gradient reaches beyond the band at both ends, so its shading differs from that of
        // the spikes behind it and the band stands out.
        Paint(Shape(band), SketchGold(bandTop - 6, bandBottom + 8));
        for (int i = 0; i < points; ++i) {
            // Must match the tip formula of the outline loop above, or the balls leave their
            // spikes.
            const float tipX = kCentre - halfWidth + 2 * halfWidth * (float(i) + 0.5f) / float(points);
            const bool centre = i == points / 2;
            Paint(Shape(Path().AddCircle({tipX, top + (centre ? 0 : 8)}, 5.5f)), SketchGold(top - 6, top + 14));
            // Jewels alternate. A red suit begins and ends with red ones, a black suit with blue
            // ones, given the odd counts used here.
            const Rgba jewel = (i % 2 == 0) == _red ? Rgba::Hex(0xC8283A) : Rgba::Hex(0x2F5FB8);
            Paint(Shape(Path().AddEllipse({tipX, (bandTop + bandBottom) / 2}, 5, 5)), jewel);
        }
    }

    // The cap is lopsided on purpose of shape: it peaks right of the centre, and the feather
    // springs from that side. The band follows the lower rim and must come after the cap, and the
    // round clasp comes last to hide the feather's root.
    void JackCap() {
        Path cap;
        cap.MoveTo({kCentre - 54, kHeadY - 28})
            .CubicTo({kCentre - 50, kHeadY - 78}, {kCentre + 40, kHeadY - 92}, {kCentre + 58, kHeadY - 40})
            .CubicTo({kCentre + 60, kHeadY - 30}, {kCentre + 50, kHeadY - 26}, {kCentre + 40, kHeadY - 28})
            .CubicTo({kCentre + 10, kHeadY - 40}, {kCentre - 24, kHeadY - 38}, {kCentre - 54, kHeadY - 28})
            .Close();
        Paint(Shape(cap), Sketched(LinearGradient({0, kHeadY - 90}, {0, kHeadY - 26},
                             {{0.0f, RobeTop(_red)}, {1.0f, RobeBottom(_red)}})));
        Path band;
        band.MoveTo({kCentre - 54, kHeadY - 28})
            .CubicTo({kCentre - 24, kHeadY - 40}, {kCentre + 10, kHeadY - 42}, {kCentre + 40, kHeadY - 30})
            .LineTo({kCentre + 40, kHeadY - 22})
            .CubicTo({kCentre + 10, kHeadY - 34}, {kCentre - 24, kHeadY - 32}, {kCentre - 54, kHeadY - 20})
            .Close();
        Paint(Shape(band), SketchGold(kHeadY - 42, kHeadY - 20));
        Path feather;
        feather.MoveTo({kCentre + 30, kHeadY - 60})
            .CubicTo({kCentre + 56, kHeadY - 92}, {kCentre + 80, kHeadY - 96}, {kCentre + 96, kHeadY - 106})
            .CubicTo({kCentre + 92, kHeadY - 82}, {kCentre + 70, kHeadY - 62}, {kCentre + 30, kHeadY - 60})
            .Close();
        const Mask plume = Shape(feather);
        Paint(Mask(plume).Dilated(1.5f), Rgba::Hex(0x8A5A14));
        Paint(plume, SketchGold(kHeadY - 106, kHeadY - 60));
        Paint(Shape(Path().AddCircle({kCentre + 30, kHeadY - 58}, 7)), SketchGold(kHeadY - 66, kHeadY - 50));
    }

    Suit _suit;
    int _value;
    bool _red;
    Canvas _canvas;
    // The clip for Paint, in sprite pixels; it is not changed after construction.
    Mask _inside;
};

}  // namespace

Canvas CourtArt::Portrait(Suit suit, int value) { return PortraitPainter(suit, value).Draw(); }

}  // namespace tenfold::art
