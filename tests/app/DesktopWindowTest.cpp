/*
 * Checks where the desktop window opens, what it remembers from one run to the next and how F11
 * switches full screen. Each reopening goes through Open() on the same player folder, so a new
 * window can know the earlier placement only from stored data.
 */
#include "GameSessionTest.h"

namespace tenfold {
namespace {

class DesktopWindowTest : public GameSessionTest {
protected:
    DesktopWindowTest() : GameSessionTest("window") {}

    // The engine's screens with the window as the desktop game opens it, on the test's player folder.
    void Open() {
        // The running game must end first; otherwise the new driver would be built while the old
        // one still had the player folder in use.
        driver.reset();
        HeadlessOptions options;
        options.playerFolder = folder;
        options.desktopWindow = true;
        driver = std::make_unique<HeadlessDriver>(options);
    }
    Window& TheWindow() { return driver->App().MainWindow(); }
};

TEST_F(DesktopWindowTest, OpensPortraitOnMostOfTheScreenAndThenWhereThePlayerLeftIt) {
    Open();
    ASSERT_TRUE(TheWindow().IsOpen());
    const auto screens = Window::UsableScreens();
    ASSERT_FALSE(screens.empty());
    const WindowPlacement first = TheWindow().Placement();
    EXPECT_GT(first.height, first.width);
    // On a screen with 1000 usable points the height must lie between 850 and 1000.
    EXPECT_GE(first.height, static_cast<int>(screens.front().height * 0.85f));
    EXPECT_LE(first.height, static_cast<int>(screens.front().height));

    driver->Resize(400, 600);
    driver->MoveWindow(30, 40);
    Open();
    EXPECT_EQ(TheWindow().Placement(), (WindowPlacement{30, 40, 400, 600, false}));
}

TEST_F(DesktopWindowTest, F11SwitchesFullScreenAndTheWindowComesBackAsItWas) {
    Open();
    const WindowPlacement windowed = TheWindow().Placement();
    driver->PressKey(Key::F11);
    ASSERT_TRUE(TheWindow().IsFullScreen());
    // Only the flag differs in full screen; position and size stay those of the window that F11
    // returns to.
    WindowPlacement expected = windowed;
    expected.fullScreen = true;
    EXPECT_EQ(TheWindow().Placement(), expected) << "the window to come back to is kept";
    // Closed in full screen, the game opens in full screen again.
    Open();
    EXPECT_TRUE(TheWindow().IsFullScreen());
    driver->PressKey(Key::F11);
    EXPECT_FALSE(TheWindow().IsFullScreen());
    EXPECT_EQ(TheWindow().Placement(), windowed);
}

TEST_F(DesktopWindowTest, APlaceNoScreenHoldsAnyMoreOpensTheDefaultWindow) {
    Open();
    const WindowPlacement first = TheWindow().Placement();
    // Closes the game before the block below writes to the same database.
    driver.reset();
    {
        // Left on a second screen that has gone since.
        Dispatcher dispatcher;
        StorageService storage(folder / "tenfold.db");
        // The name links this variable to the placement the game stores, so both must use the same
        // one.
        WindowPlacementVariable placement(dispatcher, "window_placement");
        storage.Track(placement);
        placement.SetValue({-5000, 3000, 400, 600, false});
        storage.SaveDirty();
    }
    Open();
    EXPECT_EQ(TheWindow().Placement(), first);
}

}  // namespace
}  // namespace tenfold
