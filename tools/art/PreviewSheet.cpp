/*
 * Builds preview pictures from finished art held by reference in Art. ComposeFace layers atlas
 * sprites on a 300 by 450 card; FaceSheet and Board shrink those cards and draw them over a
 * background cropped to size. Later draws land on top, so the order of calls decides what overlaps
 * what.
 */
#include "art/PreviewSheet.h"

#include <cmath>
#include <string>

#include "art/CardFaceSet.h"
#include "art/FaceLayout.h"

namespace tenfold::art {

using namespace FaceLayout;

namespace {

// The pivot is a fraction of the sprite's size and lands on anchor: a 100-wide sprite with pivotX
// 0.5 anchored at 150 starts at x = 50 + 50. A name the index lacks draws nothing.
void PlaceSprite(Canvas& card, const PreviewSheet::Art& art, const std::string& name, Point anchor) {
    const AtlasSprite* sprite = art.index.Find(name);
    if (sprite == nullptr) return;
    const Canvas picture = art.atlas.Cropped(sprite->x, sprite->y, sprite->width, sprite->height);
    card.Draw(picture, int(std::lround(anchor.x - sprite->pivotX * float(sprite->width))),
        int(std::lround(anchor.y - sprite->pivotY * float(sprite->height))));
}

// The background scaled to cover the screen and centred, as the board's aspect fitter shows it.
Canvas CoverScreen(const Canvas& background, int width, int height) {
    // The larger ratio covers both sides, and rounding up avoids falling a pixel short. An 800x800
    // background on a 400x1000 screen scales by 1.25 to 1000x1000, then loses 300 columns on the
    // left and right.
    const float scale = std::max(float(width) / float(background.Width()), float(height) / float(background.Height()));
    const int scaledWidth = int(std::ceil(float(background.Width()) * scale));
    const int scaledHeight = int(std::ceil(float(background.Height()) * scale));
    const Canvas scaled = background.Resampled(scaledWidth, scaledHeight);
    return scaled.Cropped((scaledWidth - width) / 2, (scaledHeight - height) / 2, width, height);
}

// A card is 1.5 units wide and half as tall again: 45 pixels per unit give 68 by 102.
Canvas Scaled(const Canvas& card, float pixelsPerUnit) {
    const int width = int(std::lround(1.5f * pixelsPerUnit));
    return card.Resampled(width, int(std::lround(float(width) * 1.5f)));
}

}  // namespace

Canvas PreviewSheet::ComposeFace(const Art& art, Suit suit, int value) {
    Canvas card(kCardWidth, kCardHeight);
    const std::string suitName = SuitName(suit) + "s";
    PlaceSprite(card, art, "blank", {kCardWidth / 2.0f, kCardHeight / 2.0f});
    // Values from 11 up use their court picture if the atlas has one, otherwise the big suit mark
    // like the lower values.
    const bool court = value >= 11 && art.index.Find(suitName + "_" + CardFaceSet::CourtName(value)) != nullptr;
    PlaceSprite(card, art, court ? suitName + "_" + CardFaceSet::CourtName(value) : suitName + "_big",
        {kCardWidth / 2.0f, float(kCardHeight)});
    PlaceSprite(card, art, suitName + "_small", {float(kCardWidth), 0.0f});
    PlaceSprite(card, art, std::to_string(value) + (IsRed(suit) ? "_r" : "_b"), {0.0f, 0.0f});
    return card;
}

Canvas PreviewSheet::FaceSheet(const Art& art, int cardWidth) {
    const int cardHeight = cardWidth * 3 / 2, gap = std::max(4, cardWidth / 10);
    // One more gap than cards each way leaves a margin on both sides. Cards 150 wide give gaps of
    // 15 and a sheet of 2160 by 975.
    const int width = 13 * (cardWidth + gap) + gap, height = 4 * (cardHeight + gap) + gap;
    Canvas sheet = CoverScreen(art.background, width, height);
    int row = 0;
    for (const Suit suit : {Suit::Spade, Suit::Heart, Suit::Club, Suit::Diamond}) {
        for (int value = 1; value <= 13; ++value)
            sheet.Draw(ComposeFace(art, suit, value).Resampled(cardWidth, cardHeight), gap + (value - 1) * (cardWidth + gap),
                gap + row * (cardHeight + gap));
        ++row;
    }
    return sheet;
}

Canvas PreviewSheet::Board(const Art& art, int width, int height) {
    Canvas screen = CoverScreen(art.background, width, height);
    const float unit = float(width) / 16.0f;
    const Canvas back = Scaled(art.back, unit);
    const Canvas pile = Scaled(art.pilePlaceholder, unit);
    const Canvas foundation = Scaled(art.foundationPlaceholder, unit);
    // Column 9 starts at 14.24 units and ends at 15.74, so ten columns fit in the 16.
    const auto columnX = [&](int column) { return int(std::lround(unit * (0.29f + 1.55f * float(column)))); };
    const int top = int(std::lround(float(height) * 0.11f));
    for (int slot = 0; slot < 8; ++slot) screen.Draw(foundation, columnX(slot), top);
    screen.Draw(back, columnX(9), top);
    screen.Draw(pile, columnX(8), top);
    const Suit suits[4] = {Suit::Spade, Suit::Heart, Suit::Club, Suit::Diamond};
    const int tableauTop = top + int(std::lround(unit * 2.7f));
    for (int column = 0; column < 10; ++column) {
        const int closed = column < 4 ? 5 : 4;
        int y = tableauTop;
        for (int i = 0; i < closed; ++i, y += int(std::lround(unit * 0.22f))) screen.Draw(back, columnX(column), y);
        // Fixed arithmetic in place of random numbers keeps the picture the same on each run.
        // Lengths stay within 1..5 and the top value cycles through 13, 10 and 7, so no run gets
        // below 3.
        const int runLength = 1 + (column * 7) % 5;
        const int firstValue = 13 - (column * 3) % 9;
        // y carries on from the closed cards, so the run overlaps the last of them. From the
        // fourth card on, the suit moves to the next one.
        for (int i = 0; i < runLength && firstValue - i >= 1; ++i, y += int(std::lround(unit * 0.5f)))
            screen.Draw(Scaled(ComposeFace(art, suits[(column + (i > 2 ? 1 : 0)) % 4], firstValue - i), unit),
                columnX(column), y);
    }
    return screen;
}

}  // namespace tenfold::art
