/*
 * Plays the free coins offer from the menu's header through the house advert to the payout, then
 * once more with the advert closed early. The balance is set to a known 250 first, so the watched
 * advert must bring it to 350 and the abandoned one must leave it there. Waits are counted in
 * frames, and the checks made in mid-flight depend on stopping before the last coin has landed.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include "GameSessionTest.h"

namespace tenfold {
namespace {

// Free coins as a player gets them: the coins counter in the menu's header, its plus, the offer, the house advert
// watched to its end, and the coins flying into the counter.
class FreeCoinsPlayTest : public GameSessionTest {
protected:
    FreeCoinsPlayTest() : GameSessionTest("free_coins") {}

    RewardsComposition& Rewards() { return Game().Rewards(); }
    Popup_FreeCoins& Offer() { return Rewards().FreeCoins(); }
    Popup_HouseRewardedAd& Advert() { return Game().Ads().System().Rewarded().View(); }
    UIStateBase* Current() { return driver->App().UI().CurrentState(); }
    Resource& Coins() { return driver->App().PlayerInventory().Coins(); }
    void TapOn(const UINode& node, int frames = 30) {
        driver->Tap(driver->PointOf(node));
        driver->Step(frames);
    }
    // The condition is asked before each step and once more at the end, so it may run several
    // times on one frame and should change nothing. One that comes true on the very last frame
    // still counts.
    bool StepUntil(const std::function<bool()>& done, int frames = 900) {
        for (int frame = 0; frame < frames && !done(); ++frame) {
            driver->Step();
        }
        return done();
    }
    // Counts lines that contain the text, not occurrences within a line, and gives 0 when the file
    // cannot be opened.
    int ReportsOf(const std::string& part) {
        std::ifstream reports(folder / "analytics.jsonl");
        int found = 0;
        for (std::string line; std::getline(reports, line);) {
            found += line.find(part) != std::string::npos;
        }
        return found;
    }
};

TEST_F(FreeCoinsPlayTest, AWatchedAdvertFliesTheOfferedCoinsIntoTheHeaderAndClosesTheOffer) {
    StartAndWaitForBoard(Options());
    Coins().SetValue(250);
    TapOn(Game().Bars().Top().Menu().ThisButton());
    Popup_MainMenu& menu = Game().Menu().MainMenu();
    ASSERT_EQ(Current(), &menu.State());
    UI_HeaderBar_Coins& header = Rewards().HeaderBarCoins();
    ASSERT_TRUE(header.IsShown()) << "the coins show in the menu's header";
    EXPECT_EQ(header.CoinsText().GetText(), "250");
    EXPECT_TRUE(driver->Screenshot(Output("free_coins_menu_header.png")));

    TapOn(header.PlusButton());
    ASSERT_EQ(Current(), &Offer().State());
    EXPECT_EQ(Offer().AmountText().GetText(), "+100");
    EXPECT_TRUE(driver->Screenshot(Output("free_coins_offer.png")));

    TapOn(Offer().WatchButton().ThisButton(), 3);
    ASSERT_TRUE(Advert().IsShown());
    EXPECT_EQ(Advert().CurrentPlacement(), "free_coins");
    // Sits the advert out at sixty frames a second with ten to spare: a setting of 5 seconds would
    // give 310 frames.
    driver->Step(static_cast<int>(Game().Ads().RewardedSeconds().Value() * 60) + 10);
    TapOn(Advert().CloseButton(), 3);
    // The balance passes 250 while other coins are still in the air, so the loop stops in
    // mid-flight and the checks below see the locked screen and the hidden watch button.
    ASSERT_TRUE(StepUntil([&] { return Coins().Value() > 250; }, 120)) << "the first coins land";
    EXPECT_EQ(Current(), &header.State()) << "the counter is in front while the coins fly";
    EXPECT_TRUE(Rewards().CoinsAnimation().IsAnyBusy());
    EXPECT_TRUE(Game().Lock().IsLocked()) << "no tap gets through while the coins fly";
    EXPECT_FALSE(Offer().WatchButton().ThisButton().ActiveSelf());
    EXPECT_TRUE(driver->Screenshot(Output("free_coins_in_flight.png")));

    ASSERT_TRUE(StepUntil([&] { return Current() == &menu.State(); }, 300)) << "the offer closes after the flight";
    EXPECT_EQ(Coins().Value(), 350);
    driver->Step(30);
    EXPECT_EQ(header.CoinsText().GetText(), "350");
    EXPECT_FALSE(Game().Lock().IsLocked());
    EXPECT_FALSE(Rewards().CoinsAnimation().IsAnyBusy());
    // ActiveSelf reads the button's own flag, which can be checked although the offer around it is
    // closed by now.
    EXPECT_TRUE(Offer().WatchButton().ThisButton().ActiveSelf()) << "the offer is ready for the next time";
    // The report is read from the file on disk, so it gets a second of frames to arrive there.
    driver->Step(60);
    EXPECT_EQ(ReportsOf(R"("free_coin_header")"), 1) << "the coins are reported as gained once";

    TapOn(header.PlusButton());
    ASSERT_EQ(Current(), &Offer().State());
    TapOn(Offer().WatchButton().ThisButton(), 3);
    // One second is short of the advert's full time, so closing it now earns no reward.
    driver->Step(60);
    TapOn(Advert().CloseButton(), 30);
    EXPECT_EQ(Current(), &Offer().State()) << "an advert closed early pays nothing and leaves the offer open";
    EXPECT_EQ(Coins().Value(), 350);
}

}  // namespace
}  // namespace tenfold
