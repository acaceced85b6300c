/*
 * Uses the demo screen from end to end: opening the popup and closing it in each way, touch,
 * overlapping cards, a resized window, data kept between runs and a stored picture of the popup.
 * Tests aim at points worked out from the live layout, send the input, let frames pass and then
 * read the UI state and the status text. The tests for kept data and for the picture build drivers
 * of their own, because they need their own folder or window size.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <random>

#include "app/HeadlessDriver.h"

namespace tenfold {
namespace {

// The demo screen as a player uses it: taps, drags and the back key go through SDL's event queue.
class DemoScreenTest : public ::testing::Test {
protected:
    // A fixed seed makes the application's random choices the same in each run.
    DemoScreenTest() { driver.App().Random().Seed(5); }

    // Lets transitions and loads finish.
    void Settle() { driver.Step(40); }

    Application& App() { return driver.App(); }
    // Compares the current state with the first state the popup's view is active for, so it tells
    // what the UI system holds, not what is drawn.
    bool PopupOpen() { return App().UI().CurrentState() == App().InformationPopupView().activeStates.front(); }
    void Open(Button& button, bool touch = false) {
        driver.Tap(driver.PointOf(button), touch);
        Settle();
    }
    // The offset is in world units and is added before the projection, so a test can aim beside a
    // card's centre; the result is a screen point the driver can tap.
    Vector2 CardPoint(int index, Vector2 offset = {}) {
        const Camera& camera = App().MainScene().MainCamera();
        return camera.WorldToScreenPoint(App().Demo().Cards()[index]->WorldPosition() + offset);
    }

    HeadlessDriver driver;
};

TEST_F(DemoScreenTest, TheMessageOpensAndItsButtonsCloseIt) {
    Settle();
    EXPECT_FALSE(App().InformationPopupView().IsShown());
    Open(App().Demo().MessageButton());
    ASSERT_TRUE(PopupOpen());
    EXPECT_EQ(App().InformationPopupView().TitleView().GetText(), "Welcome!");
    Open(App().InformationPopupView().AcceptButtons().front()->ThisButton());
    EXPECT_FALSE(PopupOpen());
    // Leaving the state is not enough: once the closing transition has run, the popup's root must
    // be inactive too.
    EXPECT_FALSE(App().InformationPopupView().Root().ActiveSelf());
    EXPECT_EQ(App().Demo().Status().GetText(), "You chose: Continue");
}

TEST_F(DemoScreenTest, TheCrossTheBackgroundAndTheBackKeyCloseIt) {
    Settle();
    Open(App().Demo().MessageButton());
    Open(App().InformationPopupView().CloseButton());
    EXPECT_FALSE(PopupOpen());
    EXPECT_EQ(App().Demo().Status().GetText(), "Closed with the cross or the background");

    Open(App().Demo().ChoiceButton());
    ASSERT_TRUE(PopupOpen());
    // A tap on the panel keeps it open; one on the dimmed background above it closes it.
    driver.Tap({360, 640});
    Settle();
    EXPECT_TRUE(PopupOpen());
    driver.Tap({360, 60});
    Settle();
    EXPECT_FALSE(PopupOpen());

    Open(App().Demo().MessageButton());
    driver.PressBack();
    Settle();
    EXPECT_FALSE(PopupOpen());
    // With no popup left to close, another back must leave the Game state where it is.
    driver.PressBack();
    EXPECT_EQ(App().UI().CurrentState()->Name(), "Game");
}

TEST_F(DemoScreenTest, FingersWorkLikeTheMouse) {
    Settle();
    Open(App().Demo().ChoiceButton(), true);
    ASSERT_TRUE(PopupOpen());
    ASSERT_EQ(App().InformationPopupView().AcceptButtons().size(), 3u);
    Open(App().InformationPopupView().AcceptButtons()[1]->ThisButton(), true);
    EXPECT_FALSE(PopupOpen());
    EXPECT_EQ(App().Demo().Status().GetText(), "You chose: Two suits");
}

TEST_F(DemoScreenTest, TheTopmostCardTakesTheTapAndADragAwayIsNoTap) {
    Settle();
    const auto& cards = App().Demo().Cards();
    // Between cards 3 and 4 both lie under the pointer; 4 is drawn above.
    driver.Tap(CardPoint(4, {-0.9f, 0}));
    // Five frames in, the card that took the tap is away from its scale of 1, which is how the
    // test tells which one it was.
    driver.Step(5);
    EXPECT_NE(cards[4]->LocalScale(), (Vector2{1, 1}));
    EXPECT_EQ(cards[3]->LocalScale(), (Vector2{1, 1}));
    Settle();
    // The pointer is released 300 points from where it went down, so card 0 must not react as if
    // tapped.
    driver.Drag(CardPoint(0), CardPoint(0) + Vector2{0, 300}, 6);
    driver.Step(5);
    EXPECT_EQ(cards[0]->LocalScale(), (Vector2{1, 1}));
}

TEST_F(DemoScreenTest, AResizedWindowLaysTheScreenOutAgainAndTapsStillLand) {
    Settle();
    driver.Resize(540, 1170);
    const Canvas& canvas = App().MainScene().UI();
    EXPECT_FLOAT_EQ(canvas.ScreenPixels().x, 540.0f);
    // The reference width stays; a taller shape gives a taller canvas.
    EXPECT_NEAR(canvas.RectSize().y, 1170.0f * 1080.0f / 540.0f, 0.5f);
    Open(App().Demo().MessageButton());
    EXPECT_TRUE(PopupOpen());
}

TEST_F(DemoScreenTest, PlayerDataOutlivesTheRun) {
    // The process id and a random number keep runs at the same time out of each other's folder.
    const auto folder = std::filesystem::temp_directory_path() /
                        ("tenfold-app-" + std::to_string(::getpid()) + "-" + std::to_string(std::random_device{}()));
    {
        // The block destroys this driver before the second opens the folder, so the 250 coins can
        // only come from what was stored.
        HeadlessDriver first({720, 1280, {}, folder});
        first.App().PlayerInventory().Coins().Award(250, "test");
        first.Step();
    }
    {
        HeadlessDriver second({720, 1280, {}, folder});
        EXPECT_EQ(second.App().PlayerInventory().Coins().Value(), 250);
    }
    std::filesystem::remove_all(folder);
}

TEST(DemoScreenPictureTest, ThePopupLooksAsStored) {
    // The size has to be that of the stored picture, since pictures of different sizes have no
    // difference to compare.
    HeadlessDriver driver({360, 640, {}, {}});
    driver.App().Random().Seed(5);
    driver.Step(40);
    driver.Tap(driver.PointOf(driver.App().Demo().MessageButton()));
    driver.Step(40);
    const PixelImage shot = driver.Capture();
    const std::filesystem::path golden = std::filesystem::path(TENFOLD_TEST_GOLDEN_DIR) / "demo_popup.png";
    // With the variable set, the new picture replaces the stored one first, and the comparison
    // below then reads back what was just written.
    if (std::getenv("TENFOLD_UPDATE_GOLDEN")) {
        ASSERT_TRUE(shot.SavePng(golden));
    }
    const auto stored = PixelImage::LoadPng(golden);
    ASSERT_TRUE(stored.has_value()) << golden;
    const auto difference = PixelImage::MeanDifference(shot, *stored);
    ASSERT_TRUE(difference.has_value()) << "the picture changed size";
    // A mean under 2.0 leaves room for slight differences in drawing; the actual picture is
    // written only when the test is about to fail.
    if (*difference >= 2.0) {
        shot.SavePng(std::filesystem::temp_directory_path() / "demo_popup_actual.png");
    }
    EXPECT_LT(*difference, 2.0) << "mean difference per channel; the actual picture is in the temporary folder";
}

}  // namespace
}  // namespace tenfold
