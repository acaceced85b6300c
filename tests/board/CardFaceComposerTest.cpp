/*
 * Composes card faces from solid-colour sets and reads single pixels back to check where each
 * piece lands, which set it comes from and how well it shrinks. SquaresSet builds a set out of
 * Solid sprites, Compose lays a selected set over a built-in one with the paddings matched by set
 * id, and Index picks one finished face out of the result. The last test swaps the squares for
 * rounded shapes and compares a composed face with one drawn full size and then shrunk. Sizes are
 * chosen so that marks fall on whole pixels, except in that last test.
 */
#include "board/CardFaceComposer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "board/AreaFilter.h"
#include "engine/ShapeArt.h"

namespace tenfold {
namespace {

const Color kRed = Color::FromRgb(0xFF0000);
const Color kGreen = Color::FromRgb(0x00FF00);
const Color kBlue = Color::FromRgb(0x0000FF);
const Color kYellow = Color::FromRgb(0xFFFF00);
const Color kGrey = Color::FromRgb(0x808080);

// Pivots are fractions of the sprite measured from its top-left corner, y downwards: (0, 0) hangs
// a mark by its top-left corner, (0.5, 1) by the middle of its bottom edge.
PictureSprite Solid(int width, int height, Color color, float pivotX, float pivotY) {
    auto image = std::make_shared<PixelImage>(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image->SetPixel(x, y, color);
        }
    }
    PictureSprite sprite = PictureSprite::Whole(std::move(image));
    sprite.pivotX = pivotX;
    sprite.pivotY = pivotY;
    return sprite;
}

// A set of plain squares, 20 art pixels each, placed by the pivots of the built art: number red at its top-left,
// small suit green at its top-right, big suit blue at its bottom centre, and for the courts, when given, a yellow
// picture 40 pixels tall.
CardFacesData SquaresSet(const std::string& id, Color blank, Color number, bool courts) {
    CardFacesData set;
    set.Id = id;
    // Blank art is 300 by 450, so composing at 150 by 225 halves everything and a 20 pixel square
    // becomes 10.
    set.Blank = Solid(300, 450, blank, 0.5f, 0.5f);
    for (std::vector<CardFace>* faces : {&set.Spades, &set.Hearts, &set.Clubs, &set.Diamonds}) {
        // Faces are pushed from ace to king, so a card's place in its suit is its value less one;
        // the tests below rely on this when they edit a face by index.
        for (int value = 1; value <= 13; ++value) {
            CardFace face;
            face.Number = Solid(20, 20, number, 0.0f, 0.0f);
            face.TopLogo = Solid(20, 20, kGreen, 1.0f, 0.0f);
            // Values 11 to 13 are the courts; their picture takes the place of the big suit in
            // BottomLogo, and the flag tells the composer which of the two it holds.
            face.HasCharacterSprite = courts && value > 10;
            face.BottomLogo =
                face.HasCharacterSprite ? Solid(20, 40, kYellow, 0.5f, 1.0f) : Solid(20, 20, kBlue, 0.5f, 1.0f);
            faces->push_back(face);
        }
    }
    return set;
}

// The tolerance of 0.02 is about 5 steps out of 255, which leaves room for rounding while keeping
// the test colours well apart. Alpha is compared too, so a clear pixel does not pass for a solid
// one.
bool Near(const Color& a, const Color& b) {
    return std::abs(a.r - b.r) < 0.02f && std::abs(a.g - b.g) < 0.02f && std::abs(a.b - b.b) < 0.02f &&
           std::abs(a.a - b.a) < 0.02f;
}

// A 10 pixel square of the card drawn at half the art's size, one card pixel to two art pixels, so paddings of
// whole card pixels land on whole pixels.
struct Mark {
    int x;
    int y;
    Color color;
};

struct PaddingCase {
    const char* name;
    // The set the paddings are configured for.
    const char* id;
    // Measured like the offsets, in units of two art pixels, which is one card pixel at this
    // test's size. It sets how far a court's picture stands from the bottom edge.
    float borderWidth;
    CardFacesPaddings::RectOffset offset;
    CardValue value;
    std::vector<Mark> marks;
};

class CardFaceComposerPaddingTest : public ::testing::TestWithParam<PaddingCase> {};

TEST_P(CardFaceComposerPaddingTest, EachMarkSitsByItsPivotAtItsCornerMovedInByTheSetsPaddings) {
    const PaddingCase& test = GetParam();
    CardFacesPaddings paddings;
    // The only entry carries the case's id, while the composed set is always "squares"; an entry
    // for "other" must therefore leave every mark in its corner.
    paddings.data.push_back({test.id, test.borderWidth, test.offset});
    const CardFacesData set = SquaresSet("squares", Color::White(), kRed, true);
    // The same set serves as selected and built-in, so a fallback could not change the picture and
    // only the placement is tested.
    const auto faces = CardFaceComposer::Compose(set, set, paddings, 150, 225);
    const PixelImage& face = faces[std::size_t(CardFaceComposer::Index(test.value, CardSuit::Club))];
    ASSERT_EQ(face.Width(), 150);
    ASSERT_EQ(face.Height(), 225);
    for (const Mark& mark : test.marks) {
        EXPECT_TRUE(Near(face.GetPixel(mark.x, mark.y), mark.color)) << test.name << " at " << mark.x << "," << mark.y;
        // The far corner of the 10 pixel square: with the near corner it shows that the mark has
        // its full size and is not cut off.
        EXPECT_TRUE(Near(face.GetPixel(mark.x + 9, mark.y + 9), mark.color)) << test.name;
        // The pixel just left of a mark must still be blank. A mark at x 0 has no such pixel.
        if (mark.x > 0) {
            EXPECT_TRUE(Near(face.GetPixel(mark.x - 1, mark.y + 5), Color::White()))
                << test.name << ": it starts there";
        }
    }
}

// The offsets read left, right, top, bottom. With {10, 20, 5, 15} the green square starts at 150 -
// 20 - 10 = 120 and the blue one at 225 - 15 - 10 = 200. The king's picture is 20 card pixels tall
// and uses the border of 30 instead of the bottom 15, so it starts at 225 - 30 - 20 = 175.
INSTANTIATE_TEST_SUITE_P(
    Paddings, CardFaceComposerPaddingTest,
    ::testing::Values(
        PaddingCase{"none", "squares", 0.0f, {}, CardValue::Five, {{0, 0, kRed}, {140, 0, kGreen}, {70, 215, kBlue}}},
        PaddingCase{"each side",
                    "squares",
                    30.0f,
                    {10, 20, 5, 15},
                    CardValue::Five,
                    {{10, 5, kRed}, {120, 5, kGreen}, {70, 200, kBlue}}},
        PaddingCase{"a court sits on the border width",
                    "squares",
                    30.0f,
                    {10, 20, 5, 15},
                    CardValue::King,
                    {{10, 5, kRed}, {70, 175, kYellow}, {70, 185, kYellow}}},
        PaddingCase{"another set's paddings do not apply",
                    "other",
                    30.0f,
                    {10, 20, 5, 15},
                    CardValue::Five,
                    {{0, 0, kRed}, {140, 0, kGreen}, {70, 215, kBlue}}}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores in a parameter's name, so spaces
        // become underscores and apostrophes are dropped.
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), ' ', '_');
        std::erase(name, '\'');
        return name;
    });

// A partly bought set: its own faces where it has them, the built-in faces (and the built-in set's paddings) for
// the rest, all on the selected set's blank.
TEST(CardFaceComposerTest, AFaceTheSelectedSetLacksIsTheBuiltInOneOnTheSelectedBlank) {
    CardFacesData selected = SquaresSet("night", kGrey, kYellow, false);
    // Index 6 is the seven. Only its number is taken away, yet the whole face has to come from the
    // built-in set.
    selected.Hearts[6].Number = {};
    selected.Diamonds.clear();
    const CardFacesData builtIn = SquaresSet("default", Color::White(), kRed, false);
    CardFacesPaddings paddings;
    // Only "night" has an entry, so its numbers start at x 10 while a built-in face keeps its
    // number at x 0. The two positions tell whose paddings were used.
    paddings.data.push_back({"night", 0.0f, {10, 0, 0, 0}});
    const auto faces = CardFaceComposer::Compose(selected, builtIn, paddings, 150, 225);
    const auto at = [&](CardValue value, CardSuit suit, int x, int y) {
        return faces[std::size_t(CardFaceComposer::Index(value, suit))].GetPixel(x, y);
    };
    EXPECT_TRUE(Near(at(CardValue::Seven, CardSuit::Spade, 10, 0), kYellow)) << "its own number, its own padding";
    EXPECT_TRUE(Near(at(CardValue::Seven, CardSuit::Spade, 75, 100), kGrey));
    EXPECT_TRUE(Near(at(CardValue::Seven, CardSuit::Heart, 0, 0), kRed)) << "an incomplete face is the built-in one";
    EXPECT_TRUE(Near(at(CardValue::Seven, CardSuit::Heart, 75, 100), kGrey)) << "on the selected blank";
    EXPECT_TRUE(Near(at(CardValue::Ace, CardSuit::Diamond, 0, 0), kRed));
}

TEST(CardFaceComposerTest, WithoutAnyBlankTheFacesArePlainCardsWithTheirMarks) {
    CardFacesData marksOnly = SquaresSet("marks", Color::White(), kRed, false);
    marksOnly.Blank = {};
    // Neither the selected nor the built-in set has a blank here, so the card body has to come
    // from the composer itself.
    const auto faces = CardFaceComposer::Compose(marksOnly, CardFacesData{}, CardFacesPaddings{}, 150, 225);
    for (const PixelImage& face : faces) {
        EXPECT_GT(face.GetPixel(75, 110).a, 0.9f) << "a plain card body";
        EXPECT_TRUE(Near(face.GetPixel(5, 5), kRed));
    }
}

// Shrinking each piece on the card's grid and laying them together gives what shrinking the full-size face at once
// gives, at sizes that put the pieces' edges inside screen pixels; only rounding differs.
TEST(CardFaceComposerTest, PiecesLaidTogetherAfterShrinkingLookAsTheWholeFaceShrunk) {
    CardFacesData set;
    set.Id = "shapes";
    set.Blank = PictureSprite::Whole(std::make_shared<PixelImage>(ShapeArt::RoundedRect(
        300, 450, 22.0f, {Color::FromRgb(0xFFFFFF), Color::FromRgb(0xF1EEE6)}, 2.5f, Color::FromRgb(0xB9B3A5))));
    // Odd sizes and rounded corners give the marks edges that fall between screen pixels once
    // shrunk.
    const auto mark = [](int width, int height, Color color, float pivotX, float pivotY) {
        PictureSprite sprite = PictureSprite::Whole(
            std::make_shared<PixelImage>(ShapeArt::RoundedRect(width, height, 9.5f, {color, color})));
        sprite.pivotX = pivotX;
        sprite.pivotY = pivotY;
        return sprite;
    };
    // The fields are in the order TopLogo, BottomLogo, Number, HasCharacterSprite. This ace of
    // spades is the only face in the set, and face 0 is the only one compared.
    set.Spades.push_back({mark(57, 61, kBlue, 1.0f, 0.0f), mark(101, 133, kRed, 0.5f, 1.0f),
                          mark(43, 77, Color::FromRgb(0x202020), 0.0f, 0.0f), false});
    CardFacesPaddings paddings;
    // No entry is listed for "shapes", so the default paddings apply.
    paddings.defaultData = {"", 0.0f, {7, 9, 11, 13}};
    for (int width : {68, 101, 135}) {
        // Rounding makes the two scales differ a little: width 101 gives 151.5, rounded to 152, so
        // x shrinks by 101/300 and y by 152/450.
        const int height = int(std::lround(width * 1.5));
        const PixelImage laid = CardFaceComposer::Compose(set, set, paddings, width, height)[0];
        PixelImage whole(300, 450);
        whole.DrawOver(*set.Blank.image, 0, 0);
        // Places are worked out by hand at two art pixels per padding unit: the bottom 13 becomes
        // 26, so the big suit starts at 450 - 26 - 133 = 291. The blank must go down first; the
        // marks do not overlap, so their own order is free.
        whole.DrawOver(*set.Spades[0].BottomLogo.image, 150 - 50, 450 - 26 - 133);
        whole.DrawOver(*set.Spades[0].TopLogo.image, 300 - 18 - 57, 22);
        whole.DrawOver(*set.Spades[0].Number.image, 14, 22);
        const PixelImage reference = AreaFilter(whole, width, height);
        double worst = 0.0;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const Color a = laid.GetPixel(x, y), b = reference.GetPixel(x, y);
                // Colour differences are weighted by alpha, because the colour of a nearly clear
                // pixel at a rounded corner hardly shows.
                worst = std::max({worst, double(std::abs(a.r - b.r) * a.a), double(std::abs(a.g - b.g) * a.a),
                                  double(std::abs(a.b - b.b) * a.a), double(std::abs(a.a - b.a))});
            }
        }
        // The worst channel of the worst pixel may be off by 3 steps out of 255.
        EXPECT_LE(worst * 255.0, 3.0) << "width " << width;
    }
}

}  // namespace
}  // namespace tenfold
