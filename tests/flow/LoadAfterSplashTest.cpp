#include "flow/LoadAfterSplash.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tenfold {
namespace {

// What happened, frame by frame: the readying of the main scene and its load.
struct SplashRun {
    std::vector<std::string> events;
    bool showingWhenReadied = false;
};

SplashRun RunSplash(float frameTime, int frames) {
    FontLibrary fonts;
    UINode canvas;
    RoutineRunner routines;
    SplashRun run;
    LoadAfterSplash* splashSeen = nullptr;
    LoadAfterSplash splash({
        .canvas = canvas,
        .fonts = fonts,
        .routines = routines,
        .loadMainScene = [&] { run.events.push_back("load"); },
        .prepareMainScene =
            [&] {
                run.events.push_back("ready");
                run.showingWhenReadied = splashSeen->IsShowing();
            },
    });
    splashSeen = &splash;
    for (int frame = 1; frame <= frames; ++frame) {
        routines.Update(frame == 1 ? 0.0f : frameTime);
        run.events.push_back("frame" + std::to_string(frame));
    }
    return run;
}

// The readying waits until the splash has been drawn once, so it never holds back the first picture, and comes
// before the load; a splash cut short by one long frame loads without it, as the main scene can do its own readying.
TEST(LoadAfterSplashTest, TheMainSceneIsReadiedBehindTheDrawnSplashBeforeItLoads) {
    // Frames of 1/32 s, exact in binary, so the tenth of a second runs out in the fourth frame after the first.
    const SplashRun normal = RunSplash(1.0f / 32.0f, 6);
    EXPECT_EQ(normal.events,
              (std::vector<std::string>{"frame1", "ready", "frame2", "frame3", "frame4", "load", "frame5", "frame6"}));
    EXPECT_TRUE(normal.showingWhenReadied);

    const SplashRun cutShort = RunSplash(0.5f, 3);
    EXPECT_EQ(cutShort.events, (std::vector<std::string>{"frame1", "load", "frame2", "frame3"}));
}

}  // namespace
}  // namespace tenfold
