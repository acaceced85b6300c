#include <gtest/gtest.h>

#include <fstream>

#include "GameSessionTest.h"

namespace tenfold {
namespace {

// A board nobody touches draws nothing, yet everything that moves or changes on it is drawn on the frame it does.
class CalmLoopTest : public GameSessionTest {
protected:
    CalmLoopTest() : GameSessionTest("calm") {
        // A player past their first games: the pointing hand that shows a new player a move keeps moving.
        std::ofstream(folder / "remote_config_override.json") << R"({"hint_hand_max_games": 0})";
        StartAndWaitForBoard(Options());
        driver->App().SetPixelsDrawn(true);
    }

    // How many of the next frames draw, stepping `frames` frames.
    int FramesDrawn(int frames) {
        int drawn = 0;
        for (int frame = 0; frame < frames; ++frame) {
            driver->Step();
            drawn += driver->App().DrewLastFrame() ? 1 : 0;
        }
        return drawn;
    }
};

TEST_F(CalmLoopTest, AnUntouchedBoardDrawsOnlyWhatChangesAndAMoveIsDrawnAtOnce) {
    FramesDrawn(60);
    EXPECT_LE(FramesDrawn(120), 2) << "two idle seconds draw at most the game clock's two ticks";
    EXPECT_TRUE(driver->App().IsCalm());

    auto move = LegalSingleMove();
    ASSERT_TRUE(move);
    const Vector2 from = ScreenOf(*move->first);
    driver->Tap(from);
    EXPECT_TRUE(driver->App().DrewLastFrame() || FramesDrawn(1) == 1) << "the tap's flight is drawn from its start";
    EXPECT_GE(FramesDrawn(10), 9) << "every frame of the flight is drawn";

    driver->Resize(600, 1000);
    EXPECT_TRUE(driver->App().DrewLastFrame()) << "a new window shape is drawn on the frame it comes";
}

}  // namespace
}  // namespace tenfold
