/*
 * Swaps card backs and face sets while the game is on screen and compares window pixels before and
 * after. The fixture makes a second theme from the built art, starts the game and registers the
 * new files under the addresses that the theme loader asks for. Each test then requests a theme by
 * name, steps until the loads have settled and looks at two cards: one face down in the stock and
 * one face up in a column. The parameterized tests put missing or broken files at those addresses
 * and expect the old pictures to stay.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "GameSessionTest.h"
#include "engine/Log.h"
#include "engine/ShapeArt.h"

namespace tenfold {
namespace {

const std::filesystem::path kBuiltArt = TENFOLD_TEST_ASSETS_DIR;

// A card's place and what it shows, to tell that a new picture changed nothing else.
struct CardState {
    int id;
    Vector2 position;
    bool opened;
    int sortingOrder;

    // Compares all four fields, the position exactly, so even a slight shift or a change in
    // stacking counts as a difference.
    bool operator==(const CardState&) const = default;
};

// The game on screen with a second theme beside the built one: a red back and the built face set with every
// colour inverted, registered in the asset store as the player's download would be.
class ThemeSlotsTest : public GameSessionTest {
protected:
    // The order matters: the configuration file is written before the game starts, and registering
    // needs the running game's asset store. The subscriptions come last, so loads made during the
    // start are not counted.
    ThemeSlotsTest() : GameSessionTest("theme-slots") {
        // No pointing hand over the cards while their pictures are compared.
        std::ofstream(folder / "remote_config_override.json") << R"({"hint_hand_max_games": 0})";
        std::filesystem::create_directories(folder / "art");
        ShapeArt::RoundedRect(300, 450, 24.0f, {Color::FromRgb(0xC0392B), Color::FromRgb(0x7B1E14)}, 10.0f,
                              Color::White())
            .SavePng(folder / "art" / "night_back.png");
        PixelImage faces = PixelImage::LoadPng(kBuiltArt / "CardFaces" / "default.png").value();
        for (int y = 0; y < faces.Height(); ++y) {
            for (int x = 0; x < faces.Width(); ++x) {
                const Color c = faces.GetPixel(x, y);
                // Alpha is kept, so the cards keep their outline while white (1, 1, 1) becomes
                // black (0, 0, 0).
                faces.SetPixel(x, y, Color{1.0f - c.r, 1.0f - c.g, 1.0f - c.b, c.a});
            }
        }
        faces.SavePng(folder / "art" / "night_faces.png");
        // The built index fits the inverted picture unchanged, because inverting moved no sprite.
        std::filesystem::copy_file(kBuiltArt / "CardFaces" / "default.atlas.json", folder / "art" / "night.atlas.json");
        StartAndWaitForBoard(Options());
        Register("CardBacks/night.png", "night_back.png");
        Register("CardFaces/night.png", "night_faces.png");
        Register("CardFaces/night.atlas.json", "night.atlas.json");
        subscriptions.push_back(Game().Flow().CardBackLoaded().Subscribe([this] { ++backsLoaded; }));
        subscriptions.push_back(Game().Flow().CardFaceLoaded().Subscribe([this] { ++facesLoaded; }));
    }

    void Register(const std::string& address, const std::string& file) {
        driver->App().Assets().Register(address, folder / "art" / file);
    }

    // Steps frames until the store has answered every load and the pictures made from the answers are taken (a face
    // set's over two frames); the frame that takes them also draws them.
    void StepUntilLoaded() {
        // Both queues have to be empty: a load that has been answered can still leave work for the
        // main thread, and stopping on the count alone would capture the old picture.
        for (int frame = 0; frame < 600 && (driver->App().Assets().PendingCount() > 0 ||
                                            driver->App().MainThread().HasPending());
             ++frame) {
            driver->Step();
        }
        // Tells a finished wait from one that used up its 600 frames.
        ASSERT_EQ(driver->App().Assets().PendingCount(), 0u);
    }

    // Views that hold no card are passed over. The list follows the board's own order of views, so
    // comparing two lists also expects that order to be unchanged.
    std::vector<CardState> Cards() {
        std::vector<CardState> cards;
        for (const CardView* view : Game().Board().CardViews()) {
            if (view->CardData() != nullptr) {
                cards.push_back(
                    {view->CardId(), view->WorldPosition(), view->CardData()->IsOpened(), view->CurrentSortingOrder()});
            }
        }
        return cards;
    }

    // The window pixels of a card's fully visible middle.
    PixelImage Region(const PixelImage& screen, const Card& card) {
        // The centre is cut to whole pixels and the square runs from 12 before it to 11 after: a
        // centre at x 100.7 covers 88 to 111.
        const Vector2 centre = ScreenOf(card);
        PixelImage region(24, 24);
        for (int y = 0; y < 24; ++y) {
            for (int x = 0; x < 24; ++x) {
                region.SetPixel(x, y, screen.GetPixel(int(centre.x) - 12 + x, int(centre.y) - 12 + y));
            }
        }
        return region;
    }

    // Both regions are cut where the card lies now, so the result means something only if the card
    // has not moved between the captures. Identical pixels give exactly 0.
    double Difference(const PixelImage& before, const PixelImage& after, const Card& card) {
        return PixelImage::MeanDifference(Region(before, card), Region(after, card)).value();
    }

    // The stock's top card lies face down in full view; the last card of the first column face up.
    const Card& StockCard() { return *Game().Cards().GetNextStackCardsInStock().front(); }
    const Card& FaceUpCard() { return *Game().Cards().GetCardsInColumn(0).back(); }

    int backsLoaded = 0;
    int facesLoaded = 0;
    std::vector<ScopedSubscription> subscriptions;
};

TEST_F(ThemeSlotsTest, SwappingTheBackAndTheFaceSetRedrawsTheSameCardsInTheirPlaces) {
    // The two sample cards must show opposite sides, or one of them could not prove that a swap
    // left the other side alone.
    ASSERT_TRUE(FaceUpCard().IsOpened());
    ASSERT_FALSE(StockCard().IsOpened());
    const std::vector<CardState> cards = Cards();
    const PixelImage before = driver->Capture();
    driver->Screenshot(Output("theme_before_720x1280.png"));

    Game().Flow().Themes().LoadCardBack("night");
    StepUntilLoaded();
    ASSERT_EQ(backsLoaded, 1);
    const PixelImage newBack = driver->Capture();
    EXPECT_GT(Difference(before, newBack, StockCard()), 40.0) << "the backs turned red";
    EXPECT_EQ(Difference(before, newBack, FaceUpCard()), 0.0) << "a new back leaves the faces alone";

    // The capture with the new back is the baseline from here, so the differences below come from
    // the faces alone.
    Game().Flow().Themes().LoadCardFaces(CardFaceType::Active, "night");
    StepUntilLoaded();
    ASSERT_EQ(facesLoaded, 1);
    const PixelImage after = driver->Capture();
    driver->Screenshot(Output("theme_after_720x1280.png"));
    EXPECT_GT(Difference(newBack, after, FaceUpCard()), 100.0) << "the faces turned dark";
    EXPECT_EQ(Difference(newBack, after, StockCard()), 0.0);
    EXPECT_EQ(Cards(), cards) << "the same cards lie where they lay";

    // The built-in set again gives exactly the first pictures.
    Game().Flow().Themes().LoadCardFaces(CardFaceType::Active, DefaultThemeLoader::DefaultAssetName);
    StepUntilLoaded();
    ASSERT_EQ(facesLoaded, 2);
    // Only the face is compared with the first capture, since the night back is still in use.
    EXPECT_EQ(Difference(before, driver->Capture(), FaceUpCard()), 0.0);
}

struct BrokenSlot {
    const char* name;
    bool faces;
    // What lies at the theme's addresses: nothing is registered for an empty text, and the inverted set's own file
    // for kNightFile.
    std::string picture;
    // Used for face sets only; a back has no index, and its slots leave this empty.
    std::string index;
};

// A marker that Place compares with, never written to a file as content.
const std::string kNightFile = "<night>";

// GoogleTest finds this function by its name and argument type and prints the slot's name for a
// failed case instead of its raw bytes.
void PrintTo(const BrokenSlot& slot, std::ostream* out) {
    *out << slot.name;
}

// WithParamInterface adds just the parameter, because ThemeSlotsTest already brings the test base
// class and TestWithParam would bring it a second time.
class BrokenThemeSlotsTest : public ThemeSlotsTest, public ::testing::WithParamInterface<BrokenSlot> {
protected:
    void Place(const std::string& address, const std::string& content, const std::string& night) {
        if (content == kNightFile) {
            Register(address, night);
        } else if (!content.empty()) {
            // Binary mode keeps the line-end bytes of the PNG signature as they are. The file name
            // is fixed, so a slot can have one text of its own: a second would overwrite the
            // first.
            std::ofstream(folder / "art" / "broken", std::ios::binary) << content;
            Register(address, "broken");
        }
    }
};

TEST_P(BrokenThemeSlotsTest, ABrokenOrMissingPictureLogsOneLineAndKeepsThePreviousOne) {
    const BrokenSlot& slot = GetParam();
    const std::string kind = slot.faces ? "CardFaces/" : "CardBacks/";
    if (slot.faces) {
        Place("CardFaces/broken.png", slot.picture, "night_faces.png");
        Place("CardFaces/broken.atlas.json", slot.index, "night.atlas.json");
    } else {
        Place("CardBacks/broken.png", slot.picture, "night_back.png");
    }
    const PixelImage before = driver->Capture();
    std::vector<std::string> lines;
    // Keeps the loader's own lines and drops all others while it is installed, so unrelated
    // messages do not disturb the count.
    const Log::Sink previous = Log::SetSink([&](LogLevel, const std::string& line) {
        if (line.starts_with("[DefaultThemeLoader]")) {
            lines.push_back(line);
        }
    });
    if (slot.faces) {
        Game().Flow().Themes().LoadCardFaces(CardFaceType::Active, "broken");
    } else {
        Game().Flow().Themes().LoadCardBack("broken");
    }
    StepUntilLoaded();
    // One frame more, so that a picture taken by mistake would be drawn before the capture.
    driver->Step();
    // Put back before the first assertion that can leave the test, because the sink refers to the
    // local list of lines.
    Log::SetSink(previous);
    ASSERT_EQ(lines.size(), 1u) << slot.name;
    // The line names the picture even in the cases where the index is the broken part.
    EXPECT_NE(lines[0].find(kind + "broken.png"), std::string::npos) << lines[0];
    EXPECT_EQ(backsLoaded + facesLoaded, 0) << "nothing new to draw";
    const PixelImage after = driver->Capture();
    EXPECT_EQ(Difference(before, after, StockCard()), 0.0) << slot.name;
    EXPECT_EQ(Difference(before, after, FaceUpCard()), 0.0) << slot.name;
}

const std::string kPngSignature = "\x89PNG\r\n\x1a\n";

// The back cut short is given its length of 8 because its text begins with zero bytes and would
// otherwise end up empty. It stops right after the header's name, so the picture's size never
// follows.
INSTANTIATE_TEST_SUITE_P(
    Slots, BrokenThemeSlotsTest,
    ::testing::Values(BrokenSlot{"missing back", false, "", ""},
                      BrokenSlot{"back that is no picture", false, "not a picture", ""},
                      BrokenSlot{"back cut short", false, kPngSignature + std::string("\0\0\0\x0dIHDR", 8), ""},
                      BrokenSlot{"missing face atlas", true, "", kNightFile},
                      BrokenSlot{"face atlas that is no picture", true, "not a picture", kNightFile},
                      BrokenSlot{"face atlas without its index", true, kNightFile, ""},
                      BrokenSlot{"face index that is no JSON", true, kNightFile, "{sprites"},
                      BrokenSlot{"face index whose sprites lie outside the picture", true, kNightFile,
                                 R"({"sprites":[{"name":"blank","x":9000,"y":0,"w":300,"h":450}]})"}),
    [](const auto& info) {
        // GoogleTest takes no spaces in a test name: "back cut short" becomes "back_cut_short".
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

}  // namespace
}  // namespace tenfold
