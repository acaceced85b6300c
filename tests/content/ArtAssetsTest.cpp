/*
 * Checks the finished pictures by measuring their pixels instead of comparing them with stored
 * copies, so they may be redrawn as long as size, colour and clear margins keep to the rules. The
 * face atlas and its index are loaded once for the suite, and its parts are cut out by name; other
 * pictures are loaded where they are needed. Most checks take the mean colour and coverage of a
 * rectangle. The last tests put whole faces together from the atlas and try the text renderer
 * without its fonts.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "art/CardFaceSet.h"
#include "art/FaceLayout.h"
#include "art/PngFile.h"
#include "art/PreviewSheet.h"
#include "art/TextRenderer.h"
#include "engine/Log.h"
#include "engine/SpriteAtlasFile.h"

namespace tenfold::art {
namespace {

const std::filesystem::path kAssets = TENFOLD_ASSETS_DIR;

// Pixels with an alpha above zero but below a half count as neither opaque nor transparent, so the
// two shares need not add up to one.
struct Coverage {
    double opaque = 0;       // share of pixels at least half covered
    double transparent = 0;  // share of pixels fully clear
    Rgba mean;               // mean colour of the pixels that are at least half covered
};

// Measures a rectangle, or the whole canvas when no size is given. The rectangle must lie inside
// the canvas, as it is not clipped.
Coverage Measure(const Canvas& canvas, int x = 0, int y = 0, int width = -1, int height = -1) {
    width = width < 0 ? canvas.Width() : width, height = height < 0 ? canvas.Height() : height;
    Coverage result;
    double r = 0, g = 0, b = 0;
    for (int py = y; py < y + height; ++py)
        for (int px = x; px < x + width; ++px) {
            const Rgba c = canvas.At(px, py);
            if (c.a <= 0.0f) result.transparent += 1;
            if (c.a >= 0.5f) result.opaque += 1, r += c.r, g += c.g, b += c.b;
        }
    // Must come before the next line, while opaque is still a count of pixels. With no pixel half
    // covered the mean keeps its default and nothing is divided by zero.
    if (result.opaque > 0) result.mean = {float(r / result.opaque), float(g / result.opaque), float(b / result.opaque), 1};
    // Counts become shares here: 380 opaque pixels in a 20 by 20 rectangle give 0.95.
    result.opaque /= double(width) * height, result.transparent /= double(width) * height;
    return result;
}

Canvas LoadPicture(const std::string& address) {
    const std::optional<Canvas> picture = PngFile::Load(kAssets / (address + ".png"));
    // A missing picture is reported here but does not stop the test, since a function that returns
    // a value cannot use ASSERT. The one-pixel canvas then fails the size checks of the callers
    // that make them.
    EXPECT_TRUE(picture.has_value()) << address;
    return picture.value_or(Canvas(1, 1));
}

// One blank, five parts for each of four suits and thirteen numbers in two colours: 1 + 20 + 26 =
// 47 names.
std::vector<std::string> ExpectedFaceNames() {
    std::vector<std::string> names = {"blank"};
    for (const char* suit : {"spades", "hearts", "clubs", "diamonds"}) {
        for (const char* part : {"_small", "_big", "_jack", "_queen", "_king"}) names.push_back(std::string(suit) + part);
    }
    for (int value = 1; value <= 13; ++value)
        for (const char* colour : {"_r", "_b"}) names.push_back(std::to_string(value) + colour);
    return names;
}

// The size each kind of face part is drawn at, by its name.
std::pair<int, int> ExpectedSize(const std::string& name) {
    using namespace FaceLayout;
    // The blank is matched by its full name and the others by their endings. What is left over
    // counts as a court picture, so a new kind of part needs its own line before the last one.
    if (name == "blank") return {kCardWidth, kCardHeight};
    if (name.ends_with("_r") || name.ends_with("_b")) return {kNumberWidth, kNumberHeight};
    if (name.ends_with("_small")) return {kSmallSuitWidth, kSmallSuitHeight};
    if (name.ends_with("_big")) return {kBigSuitWidth, kBigSuitHeight};
    return {kCourtWidth, kCourtHeight};
}

// The atlas and its index belong to the suite, not to one test. They are made before the first
// test and freed after the last, and the tests only read them.
class ArtAssetsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        _atlas = new Canvas(LoadPicture("CardFaces/default"));
        _index = new SpriteAtlasFile(SpriteAtlasFile::Load(kAssets / "CardFaces/default.atlas.json"));
    }
    static void TearDownTestSuite() {
        delete _atlas;
        delete _index;
    }
    // Cuts a part out of the atlas by its name. An unknown name gives a one-pixel canvas instead
    // of following a null pointer.
    static Canvas Sprite(const std::string& name) {
        const AtlasSprite* sprite = _index->Find(name);
        return sprite == nullptr ? Canvas(1, 1) : _atlas->Cropped(sprite->x, sprite->y, sprite->width, sprite->height);
    }

    static inline Canvas* _atlas = nullptr;
    static inline SpriteAtlasFile* _index = nullptr;
};

TEST_F(ArtAssetsTest, TheFaceAtlasNamesEveryPartInsideItsImageWithoutOverlaps) {
    const std::vector<std::string> names = ExpectedFaceNames();
    // The equal count, together with finding every expected name below, means the atlas holds no
    // part that is not on the list.
    ASSERT_EQ(_index->Sprites().size(), names.size());
    for (const std::string& name : names) {
        const AtlasSprite* sprite = _index->Find(name);
        ASSERT_NE(sprite, nullptr) << name;
        const auto [width, height] = ExpectedSize(name);
        EXPECT_EQ(sprite->width, width) << name;
        EXPECT_EQ(sprite->height, height) << name;
        EXPECT_LE(sprite->x + sprite->width, _atlas->Width()) << name;
        EXPECT_LE(sprite->y + sprite->height, _atlas->Height()) << name;
    }
    EXPECT_EQ(_index->Find("blank")->width, 300) << "twice the 150 by 225 card";
    EXPECT_EQ(_index->Find("blank")->height, 450);
    for (const AtlasSprite& a : _index->Sprites())
        for (const AtlasSprite& b : _index->Sprites())
            if (&a != &b) {
                // Two rectangles overlap only if they do so on both axes. Parts that merely touch
                // are fine: one ending at x 300 and another starting at 300 fail the strict
                // comparison.
                EXPECT_FALSE(a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height)
                    << a.name << " overlaps " << b.name;
            }
}

TEST_F(ArtAssetsTest, MarksSitByTheirPivotsInsideTheCard) {
    for (const AtlasSprite& sprite : _index->Sprites()) {
        // Placed by its pivot at its corner of the 300 by 450 card, every part must stay on the card.
        const bool number = sprite.name.ends_with("_r") || sprite.name.ends_with("_b");
        const bool top = sprite.name.ends_with("_small");
        // Numbers hang from the upper left corner, small suits from the upper right, the blank
        // sits on the centre (150, 225), and big suits and courts stand on the middle of the lower
        // edge.
        const float anchorX = number ? 0.0f : top ? 300.0f : 150.0f;
        const float anchorY = number || top ? 0.0f : sprite.name == "blank" ? 225.0f : 450.0f;
        // Pivots are fractions of the part's size, counted from its upper left corner. The 300 by
        // 450 blank therefore fits only with a pivot of one half each way: 150 - 0.5 * 300 = 0,
        // and any other value would push it over an edge.
        const float left = anchorX - sprite.pivotX * float(sprite.width);
        const float upper = anchorY - sprite.pivotY * float(sprite.height);
        EXPECT_GE(left, 0.0f) << sprite.name;
        EXPECT_GE(upper, 0.0f) << sprite.name;
        EXPECT_LE(left + float(sprite.width), 300.0f) << sprite.name;
        EXPECT_LE(upper + float(sprite.height), 450.0f) << sprite.name;
    }
}

TEST_F(ArtAssetsTest, EverySpriteHasInkInItsSuitColour) {
    for (const AtlasSprite& sprite : _index->Sprites()) {
        const Coverage coverage = Measure(Sprite(sprite.name));
        EXPECT_GT(coverage.opaque, 0.03) << sprite.name << " is nearly empty";
        if (sprite.name != "blank") {
            EXPECT_GT(coverage.transparent, 0.05) << sprite.name << " has no clear margin";
        }
        const bool red = sprite.name.ends_with("_r") || sprite.name.starts_with("hearts") ||
                         sprite.name.starts_with("diamonds");
        const bool number = sprite.name.ends_with("_r") || sprite.name.ends_with("_b");
        // Courts are left out because they are drawn in several colours; their robes are checked
        // on composed faces further down.
        if (number || sprite.name.ends_with("_small") || sprite.name.ends_with("_big")) {
            if (red) {
                EXPECT_GT(coverage.mean.r, coverage.mean.g + 0.4f) << sprite.name;
            } else {
                // A sum below 0.75 means an average below 0.25 per channel, dark enough to pass
                // for black ink without asking for pure black.
                EXPECT_LT(coverage.mean.r + coverage.mean.g + coverage.mean.b, 0.75f) << sprite.name;
            }
        }
    }
    // Measured 40 pixels in from each side, clear of the rounded corners and the shadow. The sum
    // of 2.8 out of 3 allows only a slight tint.
    const Coverage blank = Measure(Sprite("blank"), 40, 40, 220, 370);
    EXPECT_DOUBLE_EQ(blank.opaque, 1.0);
    EXPECT_GT(blank.mean.r + blank.mean.g + blank.mean.b, 2.8f) << "the face is white";
}

TEST_F(ArtAssetsTest, CardsHaveRoundedCornersAndSoftShadowMargins) {
    for (const Canvas& card : {Sprite("blank"), LoadPicture("CardBacks/default")}) {
        ASSERT_EQ(card.Width(), 300);
        ASSERT_EQ(card.Height(), 450);
        EXPECT_LT(card.At(6, 5).a, 0.2f) << "corner not rounded";
        EXPECT_FLOAT_EQ(card.At(150, 225).a, 1.0f);
        // In the same column as the corner point but halfway down, where the card must be solid.
        // Together the two points show that the clear corner comes from rounding and not from a
        // wide margin.
        EXPECT_FLOAT_EQ(card.At(6, 225).a, 1.0f);
        // Three rows from the lower edge of 450, below the card's body: the pixel must be dark and
        // only partly covered, as a shadow is.
        const Rgba shadow = card.At(150, 447);
        EXPECT_GT(shadow.a, 0.05f);
        EXPECT_LT(shadow.a, 0.6f);
        EXPECT_LT(shadow.r + shadow.g + shadow.b, 0.3f);
    }
    // Taken 30 pixels in from each side, so that border and shadow do not weigh on the mean
    // colour.
    const Coverage panel = Measure(LoadPicture("CardBacks/default"), 30, 30, 240, 380);
    EXPECT_GT(panel.mean.b, panel.mean.r + 0.2f) << "the back is blue";
}

TEST_F(ArtAssetsTest, TheTableIsOpaqueCalmGreenFeltWithTexture) {
    const Canvas table = LoadPicture("Backgrounds/default");
    ASSERT_EQ(table.Width(), 1080);
    // A screen of 9 to 19.5 that is 1080 wide is 1080 * 19.5 / 9 = 2340 high.
    ASSERT_GE(table.Height(), 2340) << "must cover a 9:19.5 phone";
    const Coverage all = Measure(table);
    EXPECT_DOUBLE_EQ(all.opaque, 1.0);
    EXPECT_GT(all.mean.g, all.mean.r + 0.15f);
    EXPECT_GT(all.mean.g, all.mean.b + 0.1f);
    double variation = 0;
    // Adds up the steps in green between neighbours along 80 pixels of one row. The mean step must
    // lie between 0.002 and 0.05; in 8-bit colour one level is about 0.004, so a step of one level
    // at every second pixel is about the least that passes.
    for (int x = 500; x < 580; ++x) variation += std::abs(table.At(x, 1200).g - table.At(x + 1, 1200).g);
    EXPECT_GT(variation / 80, 0.002) << "flat colour, no felt grain";
    EXPECT_LT(variation / 80, 0.05) << "too noisy to be calm";
    EXPECT_GT(table.At(540, 1080).g, table.At(20, 20).g + 0.05f) << "lit in the middle, darker at the edges";
}

TEST_F(ArtAssetsTest, PlaceholdersAreFaintMarksOfTheCardsSize) {
    for (const char* address : {"Board/foundation_placeholder", "Board/pile_placeholder"}) {
        const Canvas mark = LoadPicture(address);
        ASSERT_EQ(mark.Width(), 300) << address;
        ASSERT_EQ(mark.Height(), 450) << address;
        // Near the upper edge the rim must show, in the middle the mark must let the table
        // through, and at the corner it must be clear.
        EXPECT_GT(mark.At(150, 5).a, 0.1f) << address << " has no rim";
        EXPECT_LT(mark.At(150, 225).a, 0.6f) << address << " hides the felt";
        EXPECT_LT(mark.At(2, 2).a, 0.05f) << address;
    }
}

TEST_F(ArtAssetsTest, TheStarChestIsAWoodenChestOnClearGroundThatGlowsWhenOpen) {
    const Canvas closed = LoadPicture("Progression/star_chest_closed");
    const Canvas open = LoadPicture("Progression/star_chest_open");
    for (const Canvas* chest : {&closed, &open}) {
        ASSERT_EQ(chest->Width(), 460);
        ASSERT_EQ(chest->Height(), 368);
        EXPECT_LT(chest->At(2, 2).a, 0.05f) << "the corners are clear";
        // The box between its bands: warm brown wood, red over green over blue.
        const Coverage box = Measure(*chest, 140, 250, 60, 40);
        EXPECT_GT(box.opaque, 0.95);
        EXPECT_GT(box.mean.r, box.mean.g);
        EXPECT_GT(box.mean.g, box.mean.b);
    }
    // Where the shut chest shows its lid, the open one pours out light.
    const Coverage lid = Measure(closed, 160, 80, 140, 50);
    // The same rectangle is measured in both pictures, so the chest must stay in place between
    // them. A gain of 0.3 over three channels is 0.1 each on average.
    const Coverage light = Measure(open, 160, 80, 140, 50);
    EXPECT_GT(light.mean.r + light.mean.g + light.mean.b, lid.mean.r + lid.mean.g + lid.mean.b + 0.3f);
    const Canvas star = LoadPicture("Progression/star");
    ASSERT_EQ(star.Width(), 128);
    EXPECT_LT(star.At(2, 2).a, 0.05f);
    const Coverage middle = Measure(star, 54, 58, 20, 20);
    EXPECT_GT(middle.opaque, 0.95);
    EXPECT_GT(middle.mean.r, 0.9f) << "a golden star";
    // Blue well below green keeps out white and pale grey, which would also pass the check on red.
    EXPECT_LT(middle.mean.b, middle.mean.g - 0.3f);
}

TEST_F(ArtAssetsTest, AComposedFaceShowsItsIndexAndSuit) {
    const Canvas none(1, 1);
    // Only the atlas and its index are filled in; the four other pictures of the set are one-pixel
    // canvases, as composing a face is tried here without them.
    const PreviewSheet::Art art{*_atlas, *_index, none, none, none, none};
    const Canvas sevenOfHearts = PreviewSheet::ComposeFace(art, Suit::Heart, 7);
    const Coverage index = Measure(sevenOfHearts, 20, 18, 60, 70);
    // The margin is small because the white card around the digit counts too: pure red ink on a
    // quarter of the area gives a mean green of 0.75 against a red of 1. The rectangle for the big
    // heart lies within the ink, so it can ask for 0.5.
    EXPECT_GT(index.mean.r, index.mean.g + 0.1f) << "red seven in the corner";
    const Coverage pip = Measure(sevenOfHearts, 120, 260, 60, 40);
    EXPECT_GT(pip.mean.r, pip.mean.g + 0.5f) << "big heart below";
    // The courts wear their suit's colour: blue for the black suits, red for the red ones.
    for (const Suit suit : {Suit::Spade, Suit::Heart, Suit::Club, Suit::Diamond})
        for (int value = 11; value <= 13; ++value) {
            // A strip near the lower left of the card, where the court's robe reaches. If the
            // courts are moved or resized, this rectangle has to move with them.
            const Rgba robe = Measure(PreviewSheet::ComposeFace(art, suit, value), 40, 405, 50, 25).mean;
            if (IsRed(suit)) {
                EXPECT_GT(robe.r, robe.b + 0.3f) << SuitName(suit) << " " << value;
            } else {
                EXPECT_GT(robe.b, robe.r + 0.1f) << SuitName(suit) << " " << value;
            }
        }
}

TEST(TextRendererTest, AMissingFontFolderIsLoggedAndDrawsNothing) {
    std::vector<std::string> lines;
    const Log::Sink previous = Log::SetSink([&lines](LogLevel, const std::string& line) { lines.push_back(line); });
    TextRenderer text("/nonexistent/fonts");
    // The mask must have the size asked for even when nothing can be drawn, since the loop below
    // reads all 50 by 50 points of it.
    const Mask ink = text.Draw("DejaVuSerif-Bold.ttf", "K", 40, {0, 0}, {0, 0}, 50, 50);
    // Put back before the checks: the sink refers to the local list, and a failed ASSERT would
    // leave the test with the sink still in place.
    Log::SetSink(previous);
    EXPECT_FALSE(text.IsReady());
    float sum = 0;
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 50; ++x) sum += ink.At(x, y);
    EXPECT_EQ(sum, 0.0f);
    ASSERT_FALSE(lines.empty());
    // The first line logged must name the folder, so that a wrong path can be told from the log
    // alone.
    EXPECT_NE(lines[0].find("/nonexistent/fonts"), std::string::npos);
}

}  // namespace
}  // namespace tenfold::art
