/*
 * Checks the two ways to claim one sample reward, doubled after an advert or plain, down to the
 * exact counters and the return to the board. OpenOverTheMenu comes first in a test, since the
 * constructor starts no game and the accessors need one. From there the tests tap, step a fixed
 * number of frames or wait on a condition, and compare the counters with their starting values.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "GameSessionTest.h"

namespace tenfold {
namespace {

// The shared rewards popup as a player meets it after a lucky spin or a daily bonus: its slots pop in, and the
// claim of twice as much plays the house advert and flies the doubled coins into the header.
class RewardsPopupPlayTest : public GameSessionTest {
protected:
    RewardsPopupPlayTest() : GameSessionTest("rewards_popup") {}

    Popup_Rewards& Popup() { return Game().Rewards().Rewards(); }
    Popup_HouseRewardedAd& Advert() { return Game().Ads().System().Rewarded().View(); }
    UIStateBase* Current() { return driver->App().UI().CurrentState(); }
    Inventory& Counters() { return driver->App().PlayerInventory(); }
    void TapOn(const UINode& node, int frames = 30) {
        driver->Tap(driver->PointOf(node));
        driver->Step(frames);
    }
    // The condition is tested before each step and once more at the end, so one already true costs
    // no frame and one met on the last frame still counts. It may run again after holding, so it
    // must change nothing.
    bool StepUntil(const std::function<bool()>& done, int frames = 900) {
        for (int frame = 0; frame < frames && !done(); ++frame) {
            driver->Step();
        }
        return done();
    }
    void OpenOverTheMenu() {
        StartAndWaitForBoard(Options());
        // Known starting amounts let the tests check exact sums: the sample adds 25 coins, 2 hints
        // and 1 wand, or twice that.
        Counters().Coins().SetValue(100);
        Counters().Hints().SetValue(3);
        Counters().MagicWands().SetValue(1);
        TapOn(Game().Bars().Top().Menu().ThisButton());
        Game().Rewards().ShowSampleRewards();
        driver->Step(60);
        ASSERT_EQ(Current(), &Popup().State());
    }
};

TEST_F(RewardsPopupPlayTest, TheDoubledClaimAfterAWatchedAdvertGrantsTwiceAndCountsTheCoinsUp) {
    OpenOverTheMenu();
    EXPECT_EQ(Popup().Slots()[0]->AmountText().GetText(), "x25");
    EXPECT_EQ(Popup().Slots()[0]->Root().LocalScale(), (Vector2{1, 1})) << "every slot has popped in";
    ASSERT_TRUE(Popup().ClaimDoubleButton().ThisButton().ActiveSelf()) << "a house advert is ready";
    EXPECT_TRUE(driver->Screenshot(Output("rewards_popup.png")));

    TapOn(Popup().ClaimDoubleButton().ThisButton(), 3);
    ASSERT_TRUE(Advert().IsShown());
    EXPECT_EQ(Advert().CurrentPlacement(), "multiply_reward");
    // Seconds become frames at 60 a second, with 10 to spare: an advert of 5 seconds would be
    // stepped for 310 frames.
    driver->Step(static_cast<int>(Game().Ads().RewardedSeconds().Value() * 60) + 10);
    TapOn(Advert().CloseButton(), 3);
    EXPECT_EQ(Popup().Slots()[0]->AmountText().GetText(), "x50");
    EXPECT_EQ(Counters().Hints().Value(), 7) << "hints have no flight: they arrive at once, doubled";
    EXPECT_EQ(Counters().MagicWands().Value(), 3);
    // Any coin above the first 100 ends this wait, so the picture is taken while the count is
    // still climbing.
    ASSERT_TRUE(StepUntil([&] { return Counters().Coins().Value() > 100; }, 120));
    EXPECT_TRUE(driver->Screenshot(Output("rewards_coins_in_flight.png")));
    ASSERT_TRUE(StepUntil([&] { return Current() == &driver->App().GameState(); }, 400))
        << "with a game in play, the popup goes back to the board once the coins are home";
    EXPECT_EQ(Counters().Coins().Value(), 150) << "25 coins doubled";
}

TEST_F(RewardsPopupPlayTest, AnAdvertClosedEarlyLeavesThePlainClaimWhichGrantsOnce) {
    OpenOverTheMenu();
    TapOn(Popup().ClaimDoubleButton().ThisButton(), 3);
    ASSERT_TRUE(Advert().IsShown());
    driver->Step(60);
    TapOn(Advert().CloseButton());
    ASSERT_EQ(Current(), &Popup().State());
    // Closing the advert early has granted nothing, and the plain claim is still there to take.
    EXPECT_EQ(Counters().Coins().Value(), 100);
    ASSERT_TRUE(Popup().ClaimButton().ThisButton().ActiveSelf());
    TapOn(Popup().ClaimButton().ThisButton(), 3);
    ASSERT_TRUE(StepUntil([&] { return Current() == &driver->App().GameState(); }, 400));
    // A single plain grant gives 100 + 25; a second one, or a doubled one, would show as 150.
    EXPECT_EQ(Counters().Coins().Value(), 125);
    EXPECT_EQ(Counters().Hints().Value(), 5);
    EXPECT_EQ(Counters().MagicWands().Value(), 2);
}

}  // namespace
}  // namespace tenfold
