#include <SDL.h>

#include "GameSessionTest.h"
#include "engine/MediaLibrarySession.h"

namespace tenfold {
namespace {

class DesktopWindowTest : public GameSessionTest {
protected:
    DesktopWindowTest() : GameSessionTest("window") { MediaLibrarySession::PreferHeadlessDrivers(); }

    // The application with a window that is shown, as the desktop game opens it.
    std::unique_ptr<Application> Open() {
        ApplicationOptions options;
        options.window.hidden = false;
        options.window.vsync = false;
        return std::make_unique<Application>(
            ApplicationPaths{folder, TENFOLD_SOURCE_DATA_DIR, folder / "no-assets"}, options);
    }

    static void PressF11(Application& app) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.windowID = app.MainWindow().Id();
        event.key.state = SDL_PRESSED;
        event.key.keysym.sym = SDLK_F11;
        event.key.keysym.scancode = SDL_SCANCODE_F11;
        SDL_PushEvent(&event);
        app.Step(1.0f / 60.0f);
    }
};

TEST_F(DesktopWindowTest, OpensPortraitOnMostOfTheScreenAndThenWhereThePlayerLeftIt) {
    SDL_Rect usable{};
    {
        auto app = Open();
        ASSERT_TRUE(app->MainWindow().IsOpen());
        ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0);
        const WindowPlacement first = app->MainWindow().Placement();
        EXPECT_GT(first.height, first.width);
        EXPECT_GE(first.height, static_cast<int>(usable.h * 0.85));
        EXPECT_LE(first.height, usable.h);

        SDL_SetWindowSize(app->MainWindow().Handle(), 400, 600);
        SDL_SetWindowPosition(app->MainWindow().Handle(), 30, 40);
        app->Step(1.0f / 60.0f);
    }
    auto app = Open();
    EXPECT_EQ(app->MainWindow().Placement(), (WindowPlacement{30, 40, 400, 600, false}));
}

TEST_F(DesktopWindowTest, F11SwitchesFullScreenAndTheWindowComesBackAsItWas) {
    auto app = Open();
    const WindowPlacement windowed = app->MainWindow().Placement();
    PressF11(*app);
    ASSERT_TRUE(app->MainWindow().IsFullScreen());
    WindowPlacement expected = windowed;
    expected.fullScreen = true;
    EXPECT_EQ(app->MainWindow().Placement(), expected) << "the window to come back to is kept";
    PressF11(*app);
    EXPECT_FALSE(app->MainWindow().IsFullScreen());
    EXPECT_EQ(app->MainWindow().Placement(), windowed);
}

TEST_F(DesktopWindowTest, APlaceNoScreenHoldsAnyMoreOpensTheDefaultWindow) {
    WindowPlacement first;
    {
        auto app = Open();
        first = app->MainWindow().Placement();
    }
    {
        // Left on a second screen that has gone since.
        Dispatcher dispatcher;
        StorageService storage(folder / "tenfold.db");
        WindowPlacementVariable placement(dispatcher, "window_placement");
        storage.Track(placement);
        placement.SetValue({-5000, 3000, 400, 600, false});
        storage.SaveDirty();
    }
    auto app = Open();
    EXPECT_EQ(app->MainWindow().Placement(), first);
}

}  // namespace
}  // namespace tenfold
