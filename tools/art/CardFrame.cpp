#include "art/CardFrame.h"

#include "art/FaceLayout.h"
#include "art/Rasteriser.h"

namespace tenfold::art {

using namespace FaceLayout;

Path CardFrame::Body(float grow) {
    Path path;
    return path.AddRoundedRect(kBodyLeft - grow, kBodyTop - grow, kBodyRight - kBodyLeft + 2 * grow,
        kBodyBottom - kBodyTop + 2 * grow, kCornerRadius + grow);
}

Mask CardFrame::BodyMask(float grow) { return Rasteriser::Fill(Body(grow), kCardWidth, kCardHeight); }

Canvas CardFrame::WithShadow() {
    Canvas canvas(kCardWidth, kCardHeight);
    // A tight contact shadow plus a wider soft one: the card reads as lying on the felt, not floating above it.
    canvas.Fill(BodyMask(0.5f).Shifted(0, 2).Blurred(2.5f), Rgba::Hex(0x000000, 0.30f));
    canvas.Fill(BodyMask(-1.0f).Shifted(0, 4).Blurred(6.0f), Rgba::Hex(0x000000, 0.28f));
    return canvas;
}

Mask CardFrame::EdgeLine(float inset, float width) {
    Mask line = BodyMask(-inset);
    line.Subtract(BodyMask(-inset - width));
    return line;
}

}  // namespace tenfold::art
