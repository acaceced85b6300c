/*
 * Plays the daily goals from button to payout in a running game. The fixture writes a goals preset
 * into the player folder, and no test touches the game before calling Start, because it is
 * launched there; a coin listener then records the payments that follow, each with its source. The
 * goals are opened by hand or by the game-over ceremony, chests are waited for one at a time, and
 * the recorded payments are compared with the goals manager's counts and the coin balance.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "GameSessionTest.h"

namespace tenfold {
namespace {

// Two slots that one win finishes and one that needs two, whatever the day draws.
constexpr const char* kOneWinPreset =
    R"({"daily_goals_preset": {"Groups": [{"Goals": [{"GoalType": 0, "TargetCompletion": 1}]},)"
    R"({"Goals": [{"GoalType": 0, "TargetCompletion": 1}, {"GoalType": 2, "TargetCompletion": 2}]},)"
    R"({"Goals": [{"GoalType": 0, "TargetCompletion": 2}]}]}})";

// The daily goals as a player meets them: the goals button on the board's top bar, a won deal finishing slots, and
// their chests opening one after another in the goals popup, paying coins.
class GoalsPlayTest : public GameSessionTest {
protected:
    GoalsPlayTest() : GameSessionTest("goals") {
        // Written before Start launches the game. The temporary stream closes at the end of the
        // statement, so the whole text is in the file by then.
        std::ofstream(folder / "remote_config_override.json") << kOneWinPreset;
        flows = std::make_shared<std::vector<ResourceFlow>>();
    }

    // The listener joins only after the first deal is laid out, so coins given during the launch
    // are not in the list. It captures its own shared pointer to the list rather than the fixture,
    // so the list lives as long as the handler does.
    void Start(int width, int height) {
        StartAndWaitForBoard(Options(width, height));
        sourceSubscription = driver->App().PlayerInventory().Coins().onSourceEvent.Subscribe(
            [flows = flows](const ResourceFlow& flow) { flows->push_back(flow); });
    }
    GoalsComposition& Goals() { return Game().Goals(); }
    bool IsOnTop(const Popup& popup) { return popup.IsOnTop(); }
    // `done` is asked before each step, so a condition that already holds costs no frame. Running
    // into the limit is not reported; a caller that depends on the condition asserts it
    // afterwards.
    void StepUntil(const std::function<bool()>& done, int limit = 900) {
        for (int frame = 0; frame < limit && !done(); ++frame) {
            driver->Step();
        }
    }
    void OpenGoalsFromTheTopBar() {
        driver->Tap(driver->PointOf(Goals().GameButton().ThisButton()));
        StepUntil([this] { return IsOnTop(Goals().GoalsPopup()); }, 60);
        ASSERT_TRUE(IsOnTop(Goals().GoalsPopup())) << "the top bar's goals button opens the goals popup";
        driver->Step(20);
    }
    // Every hinted move made by hand until all runs are home.
    void WinTheDealByHand() {
        PlayTheHintsByHand();
        ASSERT_EQ(Game().Cards().GetCountOfCardsInFoundation(), 104);
    }
    // The game-over ceremony watched until it opens the goals, which then open their chests by themselves.
    void WatchCeremonyToTheGoals() {
        // Returns in the middle of the ceremony: the chests still have to be waited for, and
        // WatchGameOverCeremony then sees the rest through.
        ASSERT_TRUE(WatchGameOverCeremonyUntil([this] { return IsOnTop(Goals().GoalsPopup()); }))
            << "the game-over ceremony opens the goals to collect";
        EXPECT_TRUE(Goals().GoalsPopup().IsOpeningChests());
        EXPECT_FALSE(Goals().GoalsPopup().CloseButton().ActiveSelf()) << "no closing while chests are to open";
    }
    // From the game-over screen to the next deal.
    void GoOnToTheNextDeal() {
        StartNextGameFromGameOver();
        SitOutAnyInterstitial();
        // A deal that is laid out is not enough, as another screen may still lie over the board;
        // both the game state on top and a board at rest are waited for.
        StepUntil([this] { return driver->App().UI().CurrentState() == &driver->App().GameState() && BoardAtRest(); });
        driver->Step(30);
    }
    // Adds up the payments of one source since Start, so a bronze chest that paid twice would show
    // as 100 instead of 50. A source that never paid gives 0.
    int PaidFrom(const std::string& source) const {
        int amount = 0;
        for (const ResourceFlow& flow : *flows) {
            amount += flow.source == source ? flow.amount : 0;
        }
        return amount;
    }
    // Handles one chest, so a test calls it once for each finished slot. With an empty file name
    // no picture is taken.
    void WaitForChest(const std::string& shot) {
        StepUntil([this] { return IsOnTop(Goals().ChestPopup()); }, 600);
        ASSERT_TRUE(IsOnTop(Goals().ChestPopup())) << "a finished slot opens its chest";
        driver->Step(45);
        if (!shot.empty()) {
            driver->Screenshot(Output(shot));
        }
        // There are two ways out: the goals popup comes back on top, or it has already closed by
        // itself after the last chest of a ceremony and would not come on top any more.
        StepUntil([this] { return IsOnTop(Goals().GoalsPopup()) || !Goals().GoalsPopup().IsShown(); }, 600);
        ASSERT_FALSE(IsOnTop(Goals().ChestPopup())) << "the chest pays and goes back to the goals";
    }

    std::shared_ptr<std::vector<ResourceFlow>> flows;
    ScopedSubscription sourceSubscription;
};

TEST_F(GoalsPlayTest, AWonDealFinishesSlotsWhoseChestsOpenInTurnAndPay) {
    Start(720, 1280);
    OpenGoalsFromTheTopBar();
    EXPECT_EQ(Goals().Manager().CompletedGoalsCount(), 0);
    // Only the text up to the slash is compared, so the check holds for a target of 1 as well as
    // 2.
    EXPECT_EQ(Goals().GoalsPopup().GoalView(0).ProgressText().GetText().substr(0, 2), "0/");
    driver->Screenshot(Output("goals_popup_720x1280.png"));
    driver->PressBack();
    StepUntil([this] { return driver->App().UI().CurrentState() == &driver->App().GameState(); }, 60);
    ASSERT_FALSE(Goals().GoalsPopup().IsShown()) << "with nothing to open the popup closes by the back key";

    // Taken before the win, so that the later sum is exact: 50 from the bronze chest, 100 from the
    // silver one and whatever the game-over screen paid. Coins from another source would break the
    // equality.
    const int coins = driver->App().PlayerInventory().Coins().Value();
    WinTheDealByHand();
    WatchCeremonyToTheGoals();
    EXPECT_EQ(Goals().Manager().CompletedGoalsCount(), 2) << "the win finished both one-win slots";
    WaitForChest("goals_popup_mid_chest_720x1280.png");
    WaitForChest("");
    // The ceremony is taken up again only when the popup has no chest left to open.
    StepUntil([this] { return !Goals().GoalsPopup().IsOpeningChests(); }, 300);
    WatchGameOverCeremony();
    EXPECT_FALSE(Goals().GoalsPopup().IsShown()) << "goals opened by the ceremony close once their chests are paid";
    EXPECT_EQ(Goals().Manager().CollectedCount(), 2);
    EXPECT_EQ(PaidFrom("daily_goals_bronze_chest"), 50);
    EXPECT_EQ(PaidFrom("daily_goals_silver_chest"), 100);
    EXPECT_EQ(driver->App().PlayerInventory().Coins().Value(), coins + 150 + PaidFrom("game_over"));
    EXPECT_FALSE(Game().Lock().IsLockedBy(Popup_DailyGoals::kLockOwner)) << "the screen is given back";
    GoOnToTheNextDeal();
    OpenGoalsFromTheTopBar();
    EXPECT_TRUE(Goals().GoalsPopup().CloseButton().ActiveSelf());
    driver->Screenshot(Output("goals_popup_after_chests_720x1280.png"));

    driver->Tap(driver->PointOf(Goals().GoalsPopup().CloseButton()));
    StepUntil([this] { return driver->App().UI().CurrentState() == &driver->App().GameState(); }, 60);
    driver->Step(90);
    // Two of the three slots are finished, so the fill stands at 2 / 3, about 0.667.
    EXPECT_NEAR(Goals().GameButton().Fill().FillAmount(), 2.0f / 3.0f, 1e-3f) << "the top bar's goals button shows the day";
    driver->Screenshot(Output("goals_button_720x1280.png"));
    OpenGoalsFromTheTopBar();
    // 120 frames with the popup open give a collected chest time to appear again if it could, and
    // the unchanged balance below shows that nothing was paid twice.
    driver->Step(120);
    EXPECT_FALSE(Goals().ChestPopup().IsShown()) << "an opened chest never opens again";
    EXPECT_EQ(driver->App().PlayerInventory().Coins().Value(), coins + 150 + PaidFrom("game_over"));
}

// The same at a tall phone's size, the slots finished through the debug popup's win rather than played.
TEST_F(GoalsPlayTest, TheGoalsPopupMidChestOnATallPhone) {
    Start(1080, 2400);
    Game().Moves().Debug_CompleteGame();
    WatchCeremonyToTheGoals();
    driver->Screenshot(Output("goals_popup_1080x2400.png"));
    WaitForChest("goals_popup_mid_chest_1080x2400.png");
    WaitForChest("");
    WatchGameOverCeremony();
    EXPECT_EQ(PaidFrom("daily_goals_bronze_chest") + PaidFrom("daily_goals_silver_chest"), 150);
    EXPECT_EQ(Goals().Manager().CollectedCount(), 2);
}

// A video goal's button plays a rewarded advert; the watched video counts, finishes the slot and opens its chest.
TEST_F(GoalsPlayTest, WatchingAVideoGoalsAdvertFinishesItsSlot) {
    // Opening the stream truncates the file, so this preset replaces the one from the constructor.
    // It has to happen before Start, when the game is launched.
    std::ofstream(folder / "remote_config_override.json")
        << R"({"daily_goals_preset": {"Groups": [{"Goals": [{"GoalType": 2, "TargetCompletion": 1}]},)"
           R"({"Goals": [{"GoalType": 2, "TargetCompletion": 1}]}, {"Goals": [{"GoalType": 0, "TargetCompletion": 5}]}]}})";
    Start(720, 1280);
    OpenGoalsFromTheTopBar();
    // The slot is searched for, so the test doesn't depend on its position. The loop relies on the
    // preset for its end: it holds slots whose first goal is a video.
    int video = 0;
    while (Goals().Manager().Group(video).Goals.front()->GoalType != GoalTypes::WatchVideo) {
        ++video;
    }
    UIButton_DailyGoalAction& action = Goals().GoalsPopup().GoalView(video).Action();
    ASSERT_TRUE(action.ThisButton().ActiveInHierarchy());
    driver->Tap(driver->PointOf(action.ThisButton()));
    driver->Step(3);
    Popup_HouseRewardedAd& advert = Game().Ads().System().Rewarded().View();
    ASSERT_TRUE(advert.IsShown());
    EXPECT_EQ(advert.CurrentPlacement(), UIButton_DailyGoalAction::kPlacement);
    // The advert's length in seconds is turned into frames at 60 a second, plus one to get past
    // the end: 5 seconds would make 301 frames. The cross is tapped only after that.
    driver->Step(Game().Ads().RewardedSeconds().Value() * 60 + 1);
    driver->Tap(driver->PointOf(advert.CloseButton()));
    StepUntil([this] { return IsOnTop(Goals().GoalsPopup()); }, 120);
    EXPECT_TRUE(Goals().Manager().Group(video).IsCompleted());
    EXPECT_FALSE(action.ThisButton().ActiveSelf()) << "a finished goal offers nothing more";
    // The goals were opened by hand here, so the chest follows the advert directly, without a
    // ceremony.
    WaitForChest("");
    EXPECT_EQ(PaidFrom("daily_goals_bronze_chest"), 50);
    EXPECT_EQ(Goals().Manager().CollectedCount(), 1);
}

// The menu's goals panel shows today's count and opens the goals.
TEST_F(GoalsPlayTest, TheMenuPanelCountsTheDayAndOpensTheGoals) {
    Start(720, 1280);
    Game().Menu().MainMenu().Open();
    driver->Step(30);
    ASSERT_TRUE(Game().Menu().DailyGoalsPanel().ActiveInHierarchy()) << "the goals are in the game";
    EXPECT_EQ(Goals().MenuEntry().ProgressText().GetText(), "0/3");
    driver->Screenshot(Output("goals_menu_720x1280.png"));
    driver->Tap(driver->PointOf(Goals().MenuEntry().ThisButton()));
    StepUntil([this] { return IsOnTop(Goals().GoalsPopup()); }, 60);
    EXPECT_TRUE(IsOnTop(Goals().GoalsPopup()));
}

}  // namespace
}  // namespace tenfold
