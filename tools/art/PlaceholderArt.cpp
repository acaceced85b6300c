/*
 * Draws two card-sized pictures over the same sunken card outline. Slot makes a fresh canvas for
 * each call, and Foundation or Pile then lays faint white marks on it, centred between kBodyTop
 * and kBodyBottom rather than on the canvas height.
 */
#include "art/PlaceholderArt.h"

#include "art/CardFrame.h"
#include "art/FaceArt.h"
#include "art/FaceLayout.h"
#include "art/Rasteriser.h"

namespace tenfold::art {

using namespace FaceLayout;

namespace {

const Rgba kMark = Rgba::Hex(0xFFFFFF, 0.30f);

// A recessed slot: a darker inset with a light rim, as if pressed into the felt.
Canvas Slot() {
    Canvas canvas(kCardWidth, kCardHeight);
    const Mask body = CardFrame::BodyMask();
    canvas.Fill(body, Rgba::Hex(0x000000, 0.16f));
    // Subtract changes the mask it is called on, so it works on a copy of body. The blur spreads
    // the band past the outline, and the last Intersect trims it back.
    canvas.Fill(Mask(body).Subtract(CardFrame::BodyMask(-6.0f).Shifted(0, 4)).Blurred(5).Intersect(body),
        Rgba::Hex(0x000000, 0.16f));
    canvas.Fill(CardFrame::EdgeLine(0.0f, 3.5f), kMark);
    return canvas;
}

}  // namespace

Canvas PlaceholderArt::Foundation() {
    Canvas canvas = Slot();
    const Point centre{kCardWidth / 2.0f, (kBodyTop + kBodyBottom) / 2.0f};
    const Suit order[4] = {Suit::Spade, Suit::Heart, Suit::Club, Suit::Diamond};
    // Paired by index with order, clockwise from the spade at the upper left.
    const Point offsets[4] = {{-34, -38}, {34, -38}, {34, 38}, {-34, 38}};
    for (int i = 0; i < 4; ++i)
        canvas.Fill(FaceArt::SuitMask(order[i], {centre.x + offsets[i].x, centre.y + offsets[i].y}, 44, kCardWidth,
                        kCardHeight),
            Rgba::Hex(0xFFFFFF, 0.22f));
    return canvas;
}

Canvas PlaceholderArt::Pile() {
    Canvas canvas = Slot();
    const Point centre{kCardWidth / 2.0f, (kBodyTop + kBodyBottom) / 2.0f};
    Mask ring = Rasteriser::Fill(Path().AddCircle(centre, 52), kCardWidth, kCardHeight);
    // Leaves a band 8 pixels wide, from radius 44 to 52.
    ring.Subtract(Rasteriser::Fill(Path().AddCircle(centre, 44), kCardWidth, kCardHeight));
    canvas.Fill(ring, Rgba::Hex(0xFFFFFF, 0.22f));
    return canvas;
}

}  // namespace tenfold::art
