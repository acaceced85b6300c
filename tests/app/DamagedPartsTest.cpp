#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "GameSessionTest.h"
#include "engine/RenderBackend.h"

namespace tenfold {
namespace {

// On the software renderer a frame is drawn only where it differs from the one on screen. Whatever moves, fades,
// opens or closes, every frame must then show exactly what drawing the whole screen anew shows.
class DamagedPartsTest : public GameSessionTest {
protected:
    DamagedPartsTest() : GameSessionTest("damaged-parts") {}

    void Start() {
        StartAndWaitForBoard(Options());
        driver->App().SetPixelsDrawn(true);
    }

    RenderBackend& Backend() { return driver->App().MainWindow().Backend(); }

    // The whole screen drawn anew into a picture of its own, leaving the window and what it shows alone. It is
    // drawn in the frame it is compared with, before that frame is drawn, so the pictures the renderer keeps are
    // the ones that frame draws with.
    PixelImage DrawnWhole() {
        RenderBackend& backend = Backend();
        const Vector2 size = backend.OutputSize();
        if (!whole || whole->Width() != int(size.x) || whole->Height() != int(size.y)) {
            whole = backend.CreateScreenTarget();
        }
        driver->App().MainScene().UI().LayoutAll();
        backend.SetRenderTarget(whole.get());
        driver->App().MainScene().Render(backend);
        PixelImage drawn = backend.ReadPixels();
        backend.SetRenderTarget(nullptr);
        return drawn;
    }

    // Steps frames until `done` holds or `frames` have passed, each one compared with the whole screen drawn anew.
    void StepComparing(const std::string& name, int frames, const std::function<bool()>& done = {}) {
        PixelImage expected;
        const FrameLoop::HookId hook =
            driver->App().Frames().AddHook(FramePhase::Animate, [&](float) { expected = DrawnWhole(); });
        for (int i = 0; i < frames && !(done && done()); ++i) {
            driver->Step();
            const bool inParts = driver->App().DrewLastFrame() && !Backend().DamagedParts().empty();
            const PixelImage shown = Backend().ReadPixels();
            if (shown.Bytes() != expected.Bytes()) {
                shown.SavePng(Output("damaged_parts_" + name + "_shown.png"));
                expected.SavePng(Output("damaged_parts_" + name + "_expected.png"));
                ADD_FAILURE() << name << ": frame " << i << (inParts ? ", drawn in parts," : "")
                              << " differs from the whole screen drawn anew";
                break;
            }
            framesInParts += inParts ? 1 : 0;
        }
        driver->App().Frames().RemoveHook(hook);
    }

    void FlyCoinsFromThreePlaces() {
        for (const Vector2 from : {Vector2{270, 700}, Vector2{540, 700}, Vector2{810, 700}}) {
            Game().Rewards().PlayCoinsAnimation().Invoke(from, [] {}, [](float) {});
        }
    }
    bool CoinsLanded() { return !Game().Rewards().CoinsAnimation().IsAnyBusy(); }

    std::shared_ptr<Texture> whole;
    int framesInParts = 0;
};

TEST_F(DamagedPartsTest, CoinsFlyingOverTheBoardTheMenuAndAResizedWindow) {
    Start();
    FlyCoinsFromThreePlaces();
    StepComparing("coins_over_board", 200, [this] { return CoinsLanded(); });
    EXPECT_GT(framesInParts, 30) << "the flight is drawn in parts";

    Game().Menu().MainMenu().Open();
    StepComparing("menu_opening", 30);
    framesInParts = 0;
    FlyCoinsFromThreePlaces();
    StepComparing("coins_over_menu", 20);
    driver->Resize(1080, 1920);
    StepComparing("coins_over_resized_menu", 200, [this] { return CoinsLanded(); });
    EXPECT_GT(framesInParts, 30);
    driver->PressBack();
    StepComparing("menu_closing", 30);
}

TEST_F(DamagedPartsTest, TheFirstFrameDrawnAfterUndrawnOnesShowsTheWholeScreen) {
    Start();
    driver->App().SetPixelsDrawn(false);
    Game().Menu().MainMenu().Open();
    driver->Step(60);
    driver->App().SetPixelsDrawn(true);
    StepComparing("after_undrawn_frames", 3);
}

TEST_F(DamagedPartsTest, TheWinAnimationAndTheGameOverScreen) {
    Start();
    Game().Ads().DebugAdsAvailable().SetValue(false);
    Game().Moves().Debug_CompleteGame();
    UIStateBase* winState = &Game().Flow().WinAnimationState();
    for (int i = 0; i < 300 && driver->App().UI().CurrentState() != winState; ++i) {
        driver->Step();
    }
    ASSERT_EQ(driver->App().UI().CurrentState(), winState);
    StepComparing("win_animation", 90);
    EXPECT_GT(framesInParts, 45) << "the win animation is drawn in parts";

    framesInParts = 0;
    UIStateBase* gameOver = &Game().GameOver().PopupState();
    for (int i = 0; i < 1200 && driver->App().UI().CurrentState() != gameOver; ++i) {
        driver->Step();
    }
    ASSERT_EQ(driver->App().UI().CurrentState(), gameOver);
    StepComparing("game_over", 180);
    EXPECT_GT(framesInParts, 60) << "the ceremony is drawn in parts";
}

}  // namespace
}  // namespace tenfold
