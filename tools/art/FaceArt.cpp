/*
 * Draws the plain card and the separate sprites for corner numbers and suit marks. Each sprite
 * gets its own canvas with the margins from the layout, and a mark is a mask filled with the
 * suit's ink. SuitMask and SuitInk are static so that the court portraits can share the same
 * shapes and shading.
 */
#include "art/FaceArt.h"

#include "art/CardFrame.h"
#include "art/FaceLayout.h"
#include "art/Paints.h"
#include "art/Rasteriser.h"

namespace tenfold::art {

using namespace FaceLayout;

namespace {

constexpr const char* kIndexFont = "DejaVuSerif-Bold.ttf";
constexpr const char* kNarrowIndexFont = "DejaVuSerifCondensed-Bold.ttf";

}  // namespace

// Numbers from 2 to 10 fall through to plain digits, so within a suit only 10 has a label of two
// characters, which Number relies on.
std::string FaceArt::RankLabel(int value) {
    switch (value) {
        case 1: return "A";
        case 11: return "J";
        case 12: return "Q";
        case 13: return "K";
        default: return std::to_string(value);
    }
}

// The height is fixed and the width follows from the suit's aspect. Fitted wants a top-left
// corner, hence half of each size is taken off the centre.
Mask FaceArt::SuitMask(Suit suit, Point centre, float height, int width, int areaHeight) {
    const float shapeWidth = height * SuitAspect(suit);
    return Rasteriser::Fill(
        SuitShape(suit).Fitted(centre.x - shapeWidth / 2, centre.y - height / 2, shapeWidth, height), width, areaHeight);
}

Canvas::Paint FaceArt::SuitInk(bool red, float top, float bottom) {
    return LinearGradient({0, top}, {0, bottom}, {{0.0f, SuitInkTop(red)}, {1.0f, SuitInkBottom(red)}});
}

Canvas FaceArt::Blank() const {
    // The shadow comes with the canvas and must lie beneath; the body then covers all but its
    // outer part.
    Canvas canvas = CardFrame::WithShadow();
    canvas.Fill(CardFrame::BodyMask(),
        LinearGradient({0, kBodyTop}, {0, kBodyBottom},
            {{0.0f, Rgba::Hex(0xFFFFFF)}, {0.55f, Rgba::Hex(0xFCFBF8)}, {1.0f, Rgba::Hex(0xF1EEE6)}}));
    canvas.Fill(CardFrame::EdgeLine(0.0f, 2.5f), Rgba::Hex(0xB9B3A5, 0.85f));
    // Starts where the grey line ends, at inset 2.5, so the two lines touch without overlapping.
    canvas.Fill(CardFrame::EdgeLine(2.5f, 1.5f), Rgba::Hex(0xFFFFFF, 0.9f));
    return canvas;
}

Canvas FaceArt::Number(int value, bool red) {
    Canvas canvas(kNumberWidth, kNumberHeight);
    const std::string label = RankLabel(value);
    // The wider label gets the condensed font and starts 6 pixels further left, at 18 instead of
    // 24.
    const bool twoDigits = label.size() > 1;
    const Mask ink = _text.Draw(twoDigits ? kNarrowIndexFont : kIndexFont, label, kIndexHeight,
        {kIndexLeft - (twoDigits ? 6.0f : 0.0f), kIndexTop}, {0.0f, 0.0f}, kNumberWidth, kNumberHeight,
        twoDigits ? 96.0f : 0.0f);
    canvas.Fill(ink, SuitInk(red, kIndexTop, kIndexTop + kIndexHeight));
    return canvas;
}

Canvas FaceArt::SmallSuit(Suit suit) const {
    Canvas canvas(kSmallSuitWidth, kSmallSuitHeight);
    const float width = kSmallSuitSize * SuitAspect(suit);
    // The mark's right edge stays at 110 - 24 = 86 whatever the suit's width. Its centre, 18 + 35
    // = 53, is the middle of the number's height, so both line up across the card.
    const Point centre{float(kSmallSuitWidth) - kSmallSuitRight - width / 2, kIndexTop + kIndexHeight / 2};
    canvas.Fill(SuitMask(suit, centre, kSmallSuitSize, kSmallSuitWidth, kSmallSuitHeight),
        SuitInk(IsRed(suit), centre.y - kSmallSuitSize / 2, centre.y + kSmallSuitSize / 2));
    return canvas;
}

Canvas FaceArt::BigSuit(Suit suit) const {
    Canvas canvas(kBigSuitWidth, kBigSuitHeight);
    // Measured from the bottom because the sprite hangs on its bottom centre: 300 - 168 = 132, so
    // the mark spans 44 to 220.
    const Point centre{float(kBigSuitWidth) / 2, float(kBigSuitHeight) - kBigSuitCentreFromBottom};
    const float top = centre.y - kBigSuitSize / 2, bottom = centre.y + kBigSuitSize / 2;
    canvas.Fill(SuitMask(suit, centre, kBigSuitSize, kBigSuitWidth, kBigSuitHeight), SuitInk(IsRed(suit), top, bottom));
    return canvas;
}

}  // namespace tenfold::art
