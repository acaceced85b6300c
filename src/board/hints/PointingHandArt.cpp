#include "board/hints/PointingHandArt.h"

#include "board/buttons/IconPainter.h"

namespace tenfold {
namespace {

using P = IconPainter;

const Color kOutline = Color::FromRgb(0x3B2414);
const Color kSkin = Color::FromRgb(0xFFD3A8);
const Color kSkinShade = Color::FromRgb(0xF0B07E);
const Color kCuff = Color::FromRgb(0x3F7BE0);
const Color kCuffShade = Color::FromRgb(0x2A58AE);
const Color kShadow{0.0f, 0.0f, 0.05f, 0.35f};

constexpr Vector2 kFingertip{84, 10};

// The hand's outline grown by `grow` pixels, so one shape gives the dark rim and the skin inside it.
P::Shape Hand(float grow) {
    return P::Union({
        P::Capsule({84, 28}, {84, 104}, 16 + grow),               // index finger
        P::Box({112, 140}, {42 + grow, 38 + grow}, 24 + grow),     // palm
        P::Capsule({114, 100}, {116, 118}, 15 + grow),            // middle finger, folded
        P::Capsule({140, 106}, {142, 124}, 14 + grow),            // ring finger
        P::Capsule({162, 116}, {162, 134}, 12 + grow),            // little finger
        P::Capsule({74, 150}, {56, 120}, 15 + grow),              // thumb
    });
}

P::Shape Cuff(float grow) { return P::Box({116, 184}, {40 + grow, 13 + grow}, 6 + grow, -4); }

}  // namespace

PixelImage PointingHandArt::Paint() {
    P painter(kSize);
    painter.FillWithShadow(P::Union({Hand(5), Cuff(5)}), kOutline, 6, kShadow);
    painter.Fill(Hand(0), kSkin);
    // The far side of the hand in shade, the near edge of the finger catching the light.
    painter.Fill(P::Minus(Hand(0), P::Box({96, 128}, {60, 90}, 30)), kSkinShade);
    painter.Fill(P::Capsule({77, 34}, {77, 96}, 4), Color{1, 1, 1, 0.45f});
    painter.Fill(P::Box({84, 26}, {9, 10}, 7), Color::FromRgb(0xFFE9D6));
    // Creases between the folded fingers and at the base of the thumb.
    painter.Fill(P::Capsule({128, 104}, {128, 120}, 2), kOutline.WithAlpha(0.6f));
    painter.Fill(P::Capsule({152, 114}, {152, 128}, 2), kOutline.WithAlpha(0.6f));
    painter.Fill(P::Capsule({72, 132}, {82, 146}, 2), kOutline.WithAlpha(0.45f));
    painter.Fill(Cuff(0), kCuff);
    painter.Fill(P::Box({116, 190}, {38, 5}, 4, -4), kCuffShade);
    return painter.Image();
}

Vector2 PointingHandArt::FingertipPivot() {
    return {kFingertip.x / float(kSize), 1.0f - kFingertip.y / float(kSize)};
}

}  // namespace tenfold
