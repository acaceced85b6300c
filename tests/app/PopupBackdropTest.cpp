#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "GameSessionTest.h"
#include "engine/RenderBackend.h"
#include "engine/ShapeArt.h"
#include "engine/Text.h"

namespace tenfold {
namespace {

// A popup open over the board, whose screen beneath is shown from a kept picture while it holds still. After
// each kind of change beneath, the screen must show exactly what drawing every node anew shows.
class PopupBackdropTest : public GameSessionTest {
protected:
    PopupBackdropTest() : GameSessionTest("popup-backdrop") {
        StartAndWaitForBoard(Options());
        driver->App().SetPixelsDrawn(true);
        // A text of the board screen's own, beneath the popup and changed only by the test.
        Node* screens = MainScene().UI().Find("Screens");
        probe = &screens->AddChild<Text>(driver->App().Fonts(), "Probe");
        probe->Place({0.5f, 0.5f}, {0, -560}, {900, 120});
        probe->SetFontSize(80);
        probe->SetText("Before");
        // A panel over the dimmed board, which shows round it.
        Game().Bars().NoMovesPopup().Open();
        driver->Step(60);
        EXPECT_TRUE(Game().Bars().NoMovesPopup().IsOnTop());
    }

    Scene& MainScene() { return driver->App().MainScene(); }

    // What the player sees: drawn as a frame is, through the fingerprint and the kept picture.
    PixelImage Shown() {
        PixelImage shown = driver->Capture();
        EXPECT_TRUE(MainScene().DrewFromKeptBackdrop()) << "the screen beneath the popup came from its picture";
        return shown;
    }

    // Every node drawn anew: a drawing pass without a fingerprint pass before it never uses the kept picture.
    PixelImage DrawnAnew() {
        RenderBackend& backend = driver->App().MainWindow().Backend();
        MainScene().Render(backend);
        EXPECT_FALSE(MainScene().DrewFromKeptBackdrop());
        return backend.ReadPixels();
    }

    Text* probe = nullptr;
};

bool SameBackdropPixels(const PixelImage& a, const PixelImage& b) {
    return a.Width() == b.Width() && a.Height() == b.Height() && a.Bytes() == b.Bytes();
}

TEST_F(PopupBackdropTest, TheKeptPictureFollowsEveryChangeBeneathThePopup) {
    struct Change {
        std::string name;
        std::function<void()> apply;
    };
    const std::vector<Change> changes{
        {"resize", [this] { driver->Resize(1080, 1920); }},
        {"card_moved",
         [this] {
             CardView* card = Game().Board().CardViews().front();
             card->SetLocalPosition(card->LocalPosition() + Vector2{2.0f, -3.0f});
         }},
        {"text_changed", [this] { probe->SetText("After"); }},
        {"theme_swapped",
         [this] {
             const std::filesystem::path back = folder / "night_back.png";
             ShapeArt::RoundedRect(300, 450, 24.0f, {Color::FromRgb(0xC0392B), Color::FromRgb(0x7B1E14)}, 10.0f,
                                   Color::White())
                 .SavePng(back);
             driver->App().Assets().Register("CardBacks/night.png", back);
             int loaded = 0;
             const ScopedSubscription counting = Game().Flow().CardBackLoaded().Subscribe([&loaded] { ++loaded; });
             Game().Flow().Themes().LoadCardBack("night");
             driver->Step(5);
             ASSERT_EQ(loaded, 1);
         }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        driver->Step(90);
        const PixelImage before = Shown();
        change.apply();
        // The move flies its card home and the new back is made a frame after it loads; then the picture beneath
        // holds still again and is kept anew.
        driver->Step(90);
        const PixelImage shown = Shown();
        shown.SavePng(Output("popup_backdrop_" + change.name + ".png"));
        EXPECT_FALSE(SameBackdropPixels(before, shown)) << "the change shows beneath the popup";
        EXPECT_TRUE(SameBackdropPixels(shown, DrawnAnew()));
    }
}

TEST_F(PopupBackdropTest, TheFrameOfAChangeIsDrawnAnewAndTheNextOnesFromANewPicture) {
    const PixelImage before = Shown();
    probe->SetText("After");
    driver->Step();
    // The part beneath changed since the last frame, so nothing kept is used while it might still be moving.
    EXPECT_FALSE(MainScene().DrewFromKeptBackdrop());
    const PixelImage shown = Shown();
    EXPECT_FALSE(SameBackdropPixels(before, shown));
    EXPECT_TRUE(SameBackdropPixels(shown, DrawnAnew()));
}

TEST_F(PopupBackdropTest, ClosingThePopupDrawsTheBoardAnew) {
    Game().Bars().NoMovesPopup().Close();
    driver->Step(30);
    ASSERT_FALSE(Game().Bars().NoMovesPopup().IsShown());
    EXPECT_FALSE(MainScene().DrewFromKeptBackdrop());
    const PixelImage shown = driver->Capture();
    EXPECT_FALSE(MainScene().DrewFromKeptBackdrop());
    EXPECT_TRUE(SameBackdropPixels(shown, DrawnAnew()));
}

}  // namespace
}  // namespace tenfold
