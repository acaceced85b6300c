/*
 * Follows a text from markup to placed pieces: ParseRichText splits it into spans with colour,
 * weight or a sprite name, and LayoutText turns these into lines of text runs and sprites, using
 * fonts from a FontLibrary. Glyph widths depend on the font files, so the layout tests compare
 * positions with each other or with the given width instead of expecting fixed pixels. The
 * remaining tests cover how the library rounds sizes, limits its open fonts and copes with a
 * missing folder.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <string>

#include "engine/FontLibrary.h"
#include "engine/RichText.h"
#include "engine/MediaLibrarySession.h"
#include "engine/TextLayout.h"

namespace tenfold {
namespace {

TEST(RichTextTest, ColourTagsNestAndSpritesSitInline) {
    const auto spans = ParseRichText("Win <color=#FFCC00>100 <b>coins</b></color> <sprite name=\"coin\"> now");
    // The six are "Win ", "100 ", "coins", the space between the closing colour tag and the
    // sprite, the sprite, and " now".
    ASSERT_EQ(spans.size(), 6u);
    EXPECT_EQ(spans[0], (RichTextSpan{"Win ", false, std::nullopt, false}));
    EXPECT_EQ(spans[1].text, "100 ");
    EXPECT_EQ(spans[1].color, Color::FromRgb(0xFFCC00));
    EXPECT_TRUE(spans[2].bold);
    // The bold span lies inside the colour tag and inherits its colour. Once both are closed, the
    // colour is empty again, which leaves the choice of default to the layout.
    EXPECT_EQ(spans[2].color, Color::FromRgb(0xFFCC00));
    EXPECT_EQ(spans[3], (RichTextSpan{" ", false, std::nullopt, false}));
    EXPECT_TRUE(spans[4].isSprite);
    EXPECT_EQ(spans[4].text, "coin");
    EXPECT_EQ(spans[5].text, " now");
}

TEST(RichTextTest, WhatIsNoTagStaysText) {
    // A named colour and the italic tag are not supported, so both stay literal. They must not
    // split the text either, hence a single span.
    const auto spans = ParseRichText("a < b <color=red> <i>x</i> 3>2");
    ASSERT_EQ(spans.size(), 1u);
    EXPECT_EQ(spans[0].text, "a < b <color=red> <i>x</i> 3>2");
    // Eight digits carry alpha in the last pair: 0x80 / 255 is about 0.5.
    EXPECT_EQ(ParseHexColor("#11223380"), (Color{0x11 / 255.0f, 0x22 / 255.0f, 0x33 / 255.0f, 0x80 / 255.0f}));
    EXPECT_FALSE(ParseHexColor("#12345"));
}

class TextLayoutTest : public ::testing::Test {
protected:
    // The session is declared before the fonts so that it is constructed first and destroyed last.
    // In the other order it would end while the font library still exists.
    MediaLibrarySession sdl;
    FontLibrary fonts;
};

TEST_F(TextLayoutTest, LinesBreakAtSpacesWithinTheWidthAndKeepTheirColours) {
    TextLayoutSettings settings;
    settings.pixelSize = 24;
    settings.maxWidth = 200;
    settings.defaultColor = Color::White();
    const auto layout =
        LayoutText(ParseRichText("Deal <color=#FF0000>ten more cards</color> from the stock when stuck"), fonts,
                   settings);
    ASSERT_GT(layout.lineCount, 1);
    // When a maximum width is given, it becomes the layout's width, however short the lines are.
    EXPECT_EQ(layout.width, 200);
    for (const auto& run : layout.runs) {
        EXPECT_LE(run.x + run.width, 200) << run.text;
        // The space at which a line breaks must not be left hanging at the right edge, where it
        // would shift centred or right-aligned lines.
        EXPECT_FALSE(run.text.ends_with(" ") && run.x + run.width == layout.width) << run.text;
    }
    bool sawRed = false;
    for (const auto& run : layout.runs) {
        if (run.color == Color::FromRgb(0xFF0000)) {
            sawRed = true;
            // Line breaks may cut the red words anywhere, so the check asks only for at least one
            // letter of "ten more cards" in each red run.
            EXPECT_NE(run.text.find_first_of("tenmorcads"), std::string::npos);
        } else {
            EXPECT_EQ(run.color, Color::White());
        }
    }
    EXPECT_TRUE(sawRed);
}

TEST_F(TextLayoutTest, CentredLinesAndInlineSpritesArePlacedOnTheLine) {
    TextLayoutSettings settings;
    settings.pixelSize = 30;
    settings.maxWidth = 400;
    settings.alignment = TextAlignment::Center;
    const auto layout = LayoutText(ParseRichText("Get <sprite name=coin> 50"), fonts, settings);
    ASSERT_EQ(layout.lineCount, 1);
    ASSERT_EQ(layout.sprites.size(), 1u);
    ASSERT_EQ(layout.runs.size(), 2u);
    // The free space on both sides should match: content 120 wide in 400 would leave 140 on each.
    // One pixel is allowed for an odd remainder.
    const int left = layout.runs.front().x;
    const int right = 400 - (layout.runs.back().x + layout.runs.back().width);
    EXPECT_NEAR(left, right, 1);
    EXPECT_GT(layout.sprites[0].x, layout.runs.front().x + layout.runs.front().width - 1);
    EXPECT_LT(layout.sprites[0].x + layout.sprites[0].width, layout.runs.back().x + 1);
    // With no spriteAspect set, an inline sprite is square.
    EXPECT_EQ(layout.sprites[0].width, layout.sprites[0].height);
}

TEST_F(TextLayoutTest, InlineSpritesKeepTheirShape) {
    TextLayoutSettings settings;
    settings.pixelSize = 40;
    // The function returns width divided by height, so a card 42 high would be 28 wide. The 0
    // stands for an unknown sprite and gives a square one.
    settings.spriteAspect = [](const std::string& name) { return name == "card" ? 2.0f / 3.0f : 0.0f; };
    const auto layout = LayoutText(ParseRichText("<sprite name=card><sprite name=unknown>"), fonts, settings);
    ASSERT_EQ(layout.sprites.size(), 2u);
    EXPECT_NEAR(layout.sprites[0].width, layout.sprites[0].height * 2 / 3, 1);
    EXPECT_EQ(layout.sprites[1].width, layout.sprites[1].height);
    EXPECT_EQ(layout.sprites[1].x, layout.sprites[0].width);
}

TEST_F(TextLayoutTest, UpperCaseAndExplicitLineBreaks) {
    TextLayoutSettings settings;
    settings.pixelSize = 20;
    settings.upperCase = true;
    const auto layout = LayoutText(ParseRichText("new deal\nok"), fonts, settings);
    ASSERT_EQ(layout.lineCount, 2);
    EXPECT_EQ(layout.runs[0].text, "NEW DEAL");
    EXPECT_EQ(layout.runs[1].text, "OK");
    EXPECT_GT(layout.runs[1].y, layout.runs[0].y);
}

// Counts the process's open descriptors through Linux's /proc. Reading the directory opens one
// itself, but that is in both counts and cancels out in the difference.
std::ptrdiff_t OpenFileCount() {
    return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), std::filesystem::directory_iterator());
}

TEST_F(TextLayoutTest, EverySizeAWindowCanAskForKeepsTheSameFewFontFilesOpen) {
    const auto filesBefore = OpenFileCount();
    // These are 1200 requests, far more than may stay open, so the library has to close fonts as
    // it goes while still answering each request.
    for (int pixelSize = 1; pixelSize <= 400; ++pixelSize) {
        for (FontFace face : {FontFace::Sans, FontFace::SansBold, FontFace::Serif}) {
            ASSERT_NE(fonts.Get(face, pixelSize), nullptr) << pixelSize;
        }
    }
    EXPECT_LE(fonts.OpenFonts(), FontLibrary::kOpenFonts);
    EXPECT_LE(OpenFileCount() - filesBefore, static_cast<std::ptrdiff_t>(FontLibrary::kOpenFonts));
    TextLayoutSettings settings;
    settings.pixelSize = 2;  // closed long ago, opened again
    const auto layout = LayoutText(ParseRichText("Still readable"), fonts, settings);
    EXPECT_GT(layout.width, 0) << "a font opened again after being closed still lays text out";
}

TEST(FontLibraryTest, SizesAreRoundedToStepsThatStayCloseToTheAskedSize) {
    for (int pixelSize = 1; pixelSize <= 512; ++pixelSize) {
        const int rounded = FontLibrary::RoundedSize(pixelSize);
        // Multiplying by 20 tests for 5 % in whole numbers: a size of 100 may be off by 5. Below
        // 20 the limit is one pixel, since 5 % would be less than that.
        EXPECT_LE(std::abs(rounded - pixelSize) * 20, std::max(pixelSize, 20)) << pixelSize;
    }
    EXPECT_EQ(FontLibrary::RoundedSize(18), 18);
    EXPECT_EQ(FontLibrary::RoundedSize(0), 1);
}

TEST(FontLibraryTest, AMissingFontFolderLeavesTextsBlankWithoutFailing) {
    MediaLibrarySession sdl;
    FontLibrary fonts("/nonexistent/fonts");
    EXPECT_EQ(fonts.Get(FontFace::Sans, 20), nullptr);
    TextLayoutSettings settings;
    const auto layout = LayoutText(ParseRichText("hello"), fonts, settings);
    // No maximum width is set, so the width is measured from the text, and without a font that is
    // 0.
    EXPECT_EQ(layout.width, 0);
}

}  // namespace
}  // namespace tenfold
