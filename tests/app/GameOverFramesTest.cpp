#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "GameSessionTest.h"
#include "engine/RenderBackend.h"

namespace tenfold {
namespace {

// The frames of the game-over ceremony after a won game, as the software renderer draws them: what a frame shows
// from the kept picture of the screen beneath, and what a popup opening over the ceremony puts off to its next
// frame. The frames are drawn, as a player's are.
class GameOverFramesTest : public GameSessionTest {
protected:
    GameOverFramesTest() : GameSessionTest("gameover-frames") {
        StartAndWaitForBoard(Options());
        driver->App().SetPixelsDrawn(true);
        // No interstitial in the ceremony's break, so its steps follow one another.
        Game().Ads().DebugAdsAvailable().SetValue(false);
        Game().Moves().Debug_CompleteGame();
        EXPECT_TRUE(StepUntil([&] { return IsCurrent(Game().GameOver().PopupState()); }, 1200));
    }

    bool StepUntil(const std::function<bool()>& done, int frames = 900) {
        for (int frame = 0; frame < frames && !done(); ++frame) {
            driver->Step();
        }
        return done();
    }
    bool IsCurrent(const UIStateBase& state) { return driver->App().UI().CurrentState() == &state; }
    Scene& MainScene() { return driver->App().MainScene(); }
    const UI_GameOver_AnimationsHandler& Ceremony() { return Game().GameOver().Ceremony(); }
    Node& GameOverNode(const char* name) { return *Game().GameOver().Popup().Root().Find(name); }

    // Every node drawn anew: a drawing pass without a fingerprint pass before it never uses the kept picture.
    PixelImage DrawnAnew() {
        RenderBackend& backend = driver->App().MainWindow().Backend();
        MainScene().Render(backend);
        return backend.ReadPixels();
    }
};

bool SamePixels(const PixelImage& a, const PixelImage& b) {
    return a.Width() == b.Width() && a.Height() == b.Height() && a.Bytes() == b.Bytes();
}

TEST_F(GameOverFramesTest, TheScreenOpensWithTheLinesItFillsInAlreadyFitted) {
    // The frame it opens in, unseen: the first frame of its fade redraws the whole screen and has no room left.
    Popup_GameOver& screen = Game().GameOver().Popup();
    ASSERT_NE(screen.Root().Group(), nullptr);
    EXPECT_EQ(screen.Root().Group()->alpha, 0.0f);
    const auto* xp = dynamic_cast<const Text*>(screen.Root().Find("XpReward"));
    ASSERT_NE(xp, nullptr);
    EXPECT_EQ(xp->GetText(), "+" + std::to_string(Game().Progression().Xp().GetXpRewardForCompletedLevel()));
    EXPECT_TRUE(xp->IsPrepared()) << "the experience earned";
    EXPECT_FALSE(screen.PercentText().GetText().empty());
    EXPECT_TRUE(screen.PercentText().IsPrepared()) << "the comparison with the automatic players";
}

TEST_F(GameOverFramesTest, TheDimmedBackgroundOnceItStandsIsKeptWithTheBoardUnderTheFlyingConfetti) {
    // The panel is down and the confetti has flown for a while over the faded-in background.
    ASSERT_TRUE(StepUntil([&] { return Ceremony().Step() >= 4; }));
    driver->Step(10);
    const PixelImage shown = driver->Capture();
    EXPECT_EQ(MainScene().KeptBackdropTop(), &GameOverNode("TopArea"))
        << "the background came from the kept picture, and only the screen's content over it was drawn";
    EXPECT_TRUE(SamePixels(shown, DrawnAnew())) << "the kept background shows as drawing it anew does";
}

TEST_F(GameOverFramesTest, TheNewLevelsMessageOpensUnseenWithItsTextsFittedAndMovesFromTheNextFrame) {
    Popup_Information& message = driver->App().InformationPopupView();
    ASSERT_TRUE(StepUntil([&] { return message.IsOnTop(); }, 1200)) << "the first win reaches a new level";
    // The frame it opens in fits its texts, with nothing of it shown yet over the confetti.
    const CanvasGroup* group = message.Root().Group();
    ASSERT_NE(group, nullptr);
    const Node& panel = *message.Root().Find("Panel");
    EXPECT_EQ(group->alpha, 0.0f) << "the frame it opens in";
    EXPECT_EQ(panel.LocalScale().x, Popup::kPanelClosedScale) << "the frame it opens in";
    EXPECT_TRUE(message.TitleView().IsPrepared());
    EXPECT_TRUE(message.DescriptionView().IsPrepared());
    ASSERT_FALSE(message.AcceptButtons().empty());
    EXPECT_TRUE(message.AcceptButtons()[0]->TextView().IsPrepared());
    driver->Step();
    EXPECT_EQ(group->alpha, 1.0f) << "shown whole from the next frame";
    EXPECT_GT(panel.LocalScale().x, Popup::kPanelClosedScale) << "where its motion has gone one frame";
}

TEST_F(GameOverFramesTest, TheDaysGoalsOpenOverTheScreenUnseenWithTheirTextsFittedAndMoveFromTheNextFrame) {
    Popup_DailyGoals& goals = Game().Goals().GoalsPopup();
    driver->Step(10);
    goals.Open();
    driver->Step();
    ASSERT_TRUE(goals.IsOnTop());
    const CanvasGroup* group = goals.Root().Group();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->alpha, 0.0f) << "the frame it opens in";
    EXPECT_TRUE(goals.TitleText().IsPrepared());
    EXPECT_TRUE(goals.TimerText().IsPrepared());
    driver->Step();
    EXPECT_EQ(group->alpha, 1.0f) << "shown whole from the next frame";
}

}  // namespace
}  // namespace tenfold
