#include "flow/LoadAfterSplash.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tenfold {
namespace {

// The frames of a splash, each ending with whether it still shows; "load" where the main scene was loaded. What
// the main scene needs made ahead becomes ready in frame `readyFrame`.
std::vector<std::string> RunSplash(float frameTime, int frames, int readyFrame) {
    FontLibrary fonts;
    UINode canvas;
    RoutineRunner routines;
    std::vector<std::string> events;
    int frame = 0;
    LoadAfterSplash splash({
        .canvas = canvas,
        .fonts = fonts,
        .routines = routines,
        .loadMainScene = [&] { events.push_back("load"); },
        .isMainSceneReady = [&] { return frame >= readyFrame; },
    });
    for (frame = 1; frame <= frames; ++frame) {
        routines.Update(frame == 1 ? 0.0f : frameTime);
        events.push_back(std::to_string(frame) + (splash.IsShowing() ? " splash" : " scene"));
    }
    return events;
}

// The splash lasts its tenth of a second, and longer while what the main scene needs is still being made; it
// never waits for work already done, nor for a long frame that used its time up.
TEST(LoadAfterSplashTest, TheMainSceneLoadsOnceTheSplashHasShownAndItsWorkIsReady) {
    // Frames of 1/32 s, exact in binary, so the tenth of a second runs out in the fourth frame after the first.
    const auto frame = 1.0f / 32.0f;
    EXPECT_EQ(RunSplash(frame, 6, 1),
              (std::vector<std::string>{"1 splash", "2 splash", "3 splash", "4 splash", "load", "5 scene", "6 scene"}));
    EXPECT_EQ(RunSplash(frame, 7, 6), (std::vector<std::string>{"1 splash", "2 splash", "3 splash", "4 splash",
                                                                "5 splash", "load", "6 scene", "7 scene"}));
    EXPECT_EQ(RunSplash(0.5f, 2, 1), (std::vector<std::string>{"1 splash", "load", "2 scene"}));
}

}  // namespace
}  // namespace tenfold
