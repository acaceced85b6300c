/*
 * Plays the star chest from end to end: stars fill it, it opens, and the rewards shown are
 * compared with what the inventory gains. Stars come in by two routes that behave differently.
 * Rewarded stars open the fill popup and roll the level over when the chest is claimed, while a
 * won game rolls it over at once and leaves the chest to the game-over ceremony. Tests read the
 * counters and the popup's slots before they tap a button, then wait for the claim event before
 * comparing. The inherited driver owns the app, so Start has to run before the other helpers.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "GameSessionTest.h"

namespace tenfold {
namespace {

// The star chest as a player meets it: stars filling it, the chest shaking open, its rewards claimed or given up
// by tapping the popup's buttons, and the testers' star count typed on the debug popup.
class StarChestPlayTest : public GameSessionTest {
protected:
    StarChestPlayTest() : GameSessionTest("star_chest") {}

    void Start(bool qaDevice = false) {
        HeadlessOptions options = Options();
        options.qaDevice = qaDevice;
        StartAndWaitForBoard(options);
        // Subscribed once the game exists, as there is nothing to listen to earlier. Claims made
        // before this point would not be counted.
        claimed = Progression().StarChestRewardsClaimed().Subscribe([this] { ++claims; });
    }
    ProgressionComposition& Progression() { return Game().Progression(); }
    StarsManager& Stars() { return Progression().Stars(); }
    StarChestComposition& Chest() { return Game().StarChest(); }
    Popup_StarChestOpening& Opening() { return Chest().Opening(); }
    UIStateBase* Current() { return driver->App().UI().CurrentState(); }
    // At the 60 frames a second the advert test reckons with, the limit of 900 frames is 15
    // seconds of play. The condition is read again at the end, so it should not change anything.
    bool StepUntil(const std::function<bool()>& done, int frames = 900) {
        for (int frame = 0; frame < frames && !done(); ++frame) {
            driver->Step();
        }
        return done();
    }
    void TapOn(const UINode& node, int frames = 20) {
        driver->Tap(driver->PointOf(node));
        driver->Step(frames);
    }
    // Every counter a chest can pay into, by resource id.
    std::map<std::string, int> Counters() {
        // Copies the amounts at the moment of the call, so a map taken before a claim stays as it
        // was for the comparison afterwards.
        Inventory& inventory = driver->App().PlayerInventory();
        return {{"coins", inventory.Coins().Value()},
                {"hints", inventory.Hints().Value()},
                {"magic_wand", inventory.MagicWands().Value()},
                {"wild_card", inventory.WildCards().Value()}};
    }
    // What the opening popup's slots show, by resource id.
    std::map<std::string, int> Shown() {
        // Slots without a resource or switched off are skipped, and slots with the same resource
        // are added up: coin slots of 100 and 50 would give 150 under "coins".
        std::map<std::string, int> shown;
        for (const auto& slot : Opening().ResourceSlots()) {
            if (slot->ResourceItem() && slot->Root().ActiveSelf()) {
                shown[slot->ResourceItem()->resourceItem->Id()] += slot->ResourceItem()->TotalAmount();
            }
        }
        return shown;
    }
    // Stars won as a reward fill the chest's popup, which shakes the full chest open.
    void FillTheChestByAReward(bool screenshots = false) {
        // Adds a whole level's target, so a chest that starts empty ends exactly full. The true
        // marks the stars as a reward, which is what brings up the fill popup.
        Stars().AddStars(Stars().LevelTargetStars(), true);
        ASSERT_TRUE(StepUntil([&] { return Current() == &Progression().StarChestFill().State(); }));
        if (screenshots) {
            driver->Step(30);
            driver->Screenshot(Output("star_chest_fill_720x1280.png"));
        }
        ASSERT_TRUE(StepUntil([&] { return Current() == &Opening().State(); }))
            << "the full chest shakes, the fill popup closes and the chest opens";
        driver->Step(2);
        EXPECT_EQ(Opening().Animation().AnimationState(), UI_StarChestOpeningAnimation::kOpeningClip);
        if (screenshots) {
            driver->Step(66);
            driver->Screenshot(Output("star_chest_opening_720x1280.png"));
        }
        // The buttons appear late in the opening animation. A test that tapped them earlier would
        // miss, so this helper returns once they are there.
        ASSERT_TRUE(StepUntil([&] { return Opening().Animation().AreButtonsShown(); }));
        if (screenshots) {
            driver->Step(10);
            driver->Screenshot(Output("star_chest_rewards_720x1280.png"));
        }
    }

    // Held as a member so that the subscription lasts beyond Start and the counter keeps up
    // through the whole test.
    ScopedSubscription claimed;
    int claims = 0;
};

TEST_F(StarChestPlayTest, RewardedStarsFillTheChestWhoseClaimPaysWhatItShows) {
    Start();
    // Switching the advert offer off leaves the plain claim button alone on the popup, whatever
    // the player's level.
    Chest().AdForRewardsActive().SetValue(false);
    ASSERT_EQ(Stars().Level(), 0);
    const auto before = Counters();
    const SoundRecorder& sounds = driver->App().Audio().StartRecording();
    FillTheChestByAReward(true);
    EXPECT_EQ(sounds.TimesPlayed("star_chest_open"), 1) << "the lid flies open with its sound";
    EXPECT_TRUE(Opening().ClaimButton().ThisButton().ActiveInHierarchy());
    EXPECT_FALSE(Opening().GiveUpButton().ThisButton().ActiveInHierarchy()) << "without the advert offer";
    // Read while the popup is still open, since these amounts are the yardstick for what the claim
    // must pay.
    const auto shown = Shown();
    ASSERT_EQ(shown.count("coins"), 1u) << "the first chest holds the configured 100 coins";
    EXPECT_GE(shown.at("coins"), 100);

    TapOn(Opening().ClaimButton().ThisButton());
    ASSERT_TRUE(StepUntil([&] { return claims == 1; }));
    driver->Step(30);
    const auto after = Counters();
    // Goes through every counter, not just the paid ones: a resource that is not shown counts as 0
    // and must be unchanged, so paying out something extra fails too.
    for (const auto& [id, amount] : before) {
        const int paid = shown.contains(id) ? shown.at(id) : 0;
        EXPECT_EQ(after.at(id), amount + paid) << id;
    }
    EXPECT_FALSE(Opening().IsShown());
    EXPECT_EQ(Opening().Animation().AnimationState(), UI_StarChestOpeningAnimation::kEmptyClip)
        << "the chest is shut again for the next opening";
    EXPECT_EQ(Stars().Level(), 1) << "the claim rolls the level over";
    // The first level needs 3 stars and exactly 3 were added, so nothing is left over after the
    // roll.
    EXPECT_EQ(Stars().StarsCount(), 0);
    EXPECT_EQ(Current(), &driver->App().GameState()) << "no popup is left, and the way back stops there";
}

TEST_F(StarChestPlayTest, GivingTheChestUpGrantsNothingAndStillTellsTheStars) {
    Start();
    // Set before the chest opens, because the popup shows its buttons for the level it finds then.
    Progression().PlayerLevel().SetValue(3);
    const auto before = Counters();
    FillTheChestByAReward();
    ASSERT_TRUE(Opening().GiveUpButton().ThisButton().ActiveInHierarchy()) << "the advert offer from level 3";
    EXPECT_TRUE(Opening().ClaimWithAdButton().ThisButton().ActiveInHierarchy());
    EXPECT_FALSE(Opening().ClaimButton().ThisButton().ActiveInHierarchy());

    TapOn(Opening().GiveUpButton().ThisButton());
    driver->Screenshot(Output("star_chest_given_up_720x1280.png"));
    EXPECT_EQ(claims, 0) << "the crosses show first";
    EXPECT_FALSE(Opening().ClaimWithAdButton().ThisButton().ActiveInHierarchy()) << "a chest given up stays given up";
    // The claim event also fires for a chest given up, once the crosses have been shown. It means
    // that the chest is finished, not that something was paid, and the level rolls over just the
    // same.
    ASSERT_TRUE(StepUntil([&] { return claims == 1; }));
    driver->Step(30);
    EXPECT_EQ(Counters(), before);
    EXPECT_FALSE(Opening().IsShown());
    EXPECT_EQ(Stars().Level(), 1);
}

TEST_F(StarChestPlayTest, TheAdvertClaimPaysOnlyAnAdvertWatchedToItsEnd) {
    Start();
    Progression().PlayerLevel().SetValue(3);
    const auto before = Counters();
    FillTheChestByAReward();
    const auto shown = Shown();
    driver->Screenshot(Output("star_chest_advert_claim_720x1280.png"));
    Popup_HouseRewardedAd& advert = Game().Ads().System().Rewarded().View();
    TapOn(Opening().ClaimWithAdButton().ThisButton());
    ASSERT_TRUE(advert.IsShown());
    EXPECT_EQ(advert.CurrentPlacement(), "collect_star_chest");
    // One second of the advert is too little to earn the reward. Closing it now must leave the
    // chest open with its offer, so that the same button can be tried again below.
    driver->Step(60);
    TapOn(advert.CloseButton());
    driver->Step(30);
    EXPECT_EQ(Current(), &Opening().State()) << "an advert closed early leaves the chest open";
    EXPECT_EQ(Counters(), before);
    EXPECT_EQ(claims, 0);

    TapOn(Opening().ClaimWithAdButton().ThisButton());
    ASSERT_TRUE(advert.IsShown());
    // Seconds are turned into frames at 60 a second, with two more so that the end is passed: a
    // 5-second advert would be stepped for 302 frames.
    driver->Step(static_cast<int>(Game().Ads().RewardedSeconds().Value() * 60) + 2);
    TapOn(advert.CloseButton());
    ASSERT_TRUE(StepUntil([&] { return claims == 1; }));
    driver->Step(30);
    for (const auto& [id, amount] : before) {
        EXPECT_EQ(Counters().at(id), amount + (shown.contains(id) ? shown.at(id) : 0)) << id;
    }
    EXPECT_FALSE(Opening().IsShown());
}

TEST_F(StarChestPlayTest, AWinAddsAStarAndTheFullLevelsChestIsTheOneOfTheLevelReached) {
    Start(true);
    // The first level's target is 3, so this leaves 2 stars and the next win fills the chest.
    Stars().SetStarsToAlmostNextLevel();
    ASSERT_EQ(Stars().StarsCount(), 2);
    TapOn(Game().Bars().Top().Menu().ThisButton());
    // Five taps on the version button open the debug popup on a device started as a tester's.
    for (int tap = 0; tap < 5; ++tap) {
        TapOn(Game().Menu().MainMenu().VersionButton());
    }
    Popup_Debug& debug = Game().Menu().Debug();
    ASSERT_EQ(Current(), &debug.State());
    TapOn(debug.Toggles()[0]->ThisToggle());
    // The button may lie outside the visible part of the list, where a tap could not reach it.
    ScrollUntilTappable(debug.Scroll(), {&debug.Buttons()[0]->ThisButton()});
    TapOn(debug.Buttons()[0]->ThisButton());
    ASSERT_TRUE(StepUntil([&] { return Game().Flow().Game().IsGameCompleted; }));
    EXPECT_EQ(Stars().Level(), 1) << "a win rolls over at once";
    EXPECT_EQ(Stars().StarsCount(), 0);
    // The next step of the curve 3, 5: the level has already moved on although the chest is still
    // unopened.
    EXPECT_EQ(Stars().LevelTargetStars(), 5);
    EXPECT_TRUE(Stars().IsNewLevelReached());
    EXPECT_FALSE(Progression().StarChestFill().IsShown()) << "a win's chest opens on the game-over screen";

    // The game-over ceremony's star view shakes the chest open over the game-over screen. Odd levels hold a magic
    // wand.
    ASSERT_TRUE(WatchGameOverCeremonyUntil([&] { return Current() == &Opening().State(); }))
        << "the ceremony opens the chest the win filled";
    ASSERT_TRUE(StepUntil([&] { return Opening().Animation().AreButtonsShown(); }));
    const auto shown = Shown();
    ASSERT_TRUE(shown.contains("magic_wand"));
    // Read before the claim, so the check below measures exactly what this chest adds.
    const int wands = driver->App().PlayerInventory().MagicWands().Value();
    ASSERT_TRUE(Opening().ClaimButton().ThisButton().ActiveInHierarchy()) << "a new player claims without an advert";
    TapOn(Opening().ClaimButton().ThisButton());
    ASSERT_TRUE(StepUntil([&] { return claims == 1; }));
    driver->Step(30);
    EXPECT_EQ(driver->App().PlayerInventory().MagicWands().Value(), wands + shown.at("magic_wand"));
    // The ceremony may have gone on to the daily goals over the game-over screen already.
    EXPECT_TRUE(Current() == &Game().GameOver().PopupState() || Current() == &Game().Goals().GoalsPopup().State())
        << "back to the game-over screen, through the popup the chest opened over, not " << Current()->Name();
    // The win had already raised the level, so claiming must not raise it a second time, unlike a
    // chest filled by rewarded stars.
    EXPECT_EQ(Stars().Level(), 1) << "the won level's chest rolls nothing over";
    WatchGameOverCeremony();
}

TEST_F(StarChestPlayTest, TheChestTellsHowManyStarsAreStillMissing) {
    Start();
    Popup_StarChest& information = Chest().Information();
    LocalizationSystem& texts = driver->App().Localization();
    // The ending of the text key is not always the number of missing stars: 7 missing stars use
    // the key ending in 5 and pass the 7 as its parameter.
    struct Case {
        int stars;
        std::string expected;
    };
    // Curve 3, 5, 5, 7, 10: 9 stars are 1 of level 2's 5, 13 stars all of level 3's 7 to go.
    const std::vector<Case> cases{
        {0, texts.Localize("stars_to_chest_3", TextCase::AsIs, {"3"})},
        {2, texts.Localize("stars_to_chest_1", TextCase::AsIs, {"1"})},
        {9, texts.Localize("stars_to_chest_4", TextCase::AsIs, {"4"})},
        {13, texts.Localize("stars_to_chest_5", TextCase::AsIs, {"7"})},
    };
    for (const Case& test : cases) {
        // Takes a total over all levels, not the stars within one: 9 less the first level's 3 and
        // the second's 5 leaves 1.
        Stars().SetStars(test.stars, false);
        information.Open();
        driver->Step(30);
        EXPECT_EQ(information.Description().GetText(), test.expected) << test.stars;
        if (test.stars == 2) {
            driver->Screenshot(Output("star_chest_720x1280.png"));
        }
        // Shows progress within the current level, so a total of 9 stars reads "1/5".
        EXPECT_EQ(information.Progress().CountText().GetText(),
                  std::to_string(Stars().StarsCount()) + "/" + std::to_string(Stars().LevelTargetStars()));
        // Closed and given time to leave the screen before the next case opens the same popup with
        // other stars.
        information.Close();
        driver->Step(30);
    }
    // Stars of a reward over the target, before the claim rolls them over.
    Stars().SetStars(0, false);
    // Five stars against a target of 3 are two too many, and the text must say that 0 are missing
    // rather than a negative number.
    Stars().AddStars(5, true);
    ASSERT_TRUE(StepUntil([&] { return Progression().StarChestFill().IsShown(); }));
    EXPECT_EQ(Progression().StarChestFill().Description().GetText(),
              texts.Localize("stars_to_chest_0", TextCase::AsIs, {"0"}));
}

TEST_F(StarChestPlayTest, TheTestersTypeTheStarCountOnTheDebugPopup) {
    Start(true);
    TapOn(Game().Bars().Top().Menu().ThisButton());
    for (int tap = 0; tap < 5; ++tap) {
        TapOn(Game().Menu().MainMenu().VersionButton());
    }
    Popup_Debug& debug = Game().Menu().Debug();
    ASSERT_EQ(Current(), &debug.State());
    TapOn(debug.Toggles()[0]->ThisToggle());
    // The star count sits at the foot of the list: the tester scrolls down to it.
    UI_Debug_StarsCountView& view = Chest().DebugStarsCount();
    // Scrolls until the keys and the set button can be reached together, so the tapping below
    // needs no more scrolling.
    ScrollUntilTappable(debug.Scroll(), {view.Keys()[1], view.Keys()[2], view.Keys()[10], &view.SetButton()});
    driver->Step(60);
    driver->Screenshot(Output("star_chest_debug_720x1280.png"));
    // Until something is typed the field shows the present count. Typed digits replace that text
    // and are joined in order, so 1 and then 2 give "12".
    EXPECT_EQ(view.Field().GetText(), "Stars: 0");
    TapOn(*view.Keys()[1]);
    TapOn(*view.Keys()[2]);
    EXPECT_EQ(view.Field().GetText(), "12");
    TapOn(view.SetButton());
    // 12 stars on the curve 3, 5, 5: two levels done and 4 of the third.
    EXPECT_EQ(Stars().Level(), 2);
    EXPECT_EQ(Stars().StarsCount(), 4);
    // After setting, the field returns to the count within the level: 12 were typed, 3 and 5 went
    // into finished levels, and 4 remain.
    EXPECT_EQ(view.Field().GetText(), "Stars: 4");
    TapOn(*view.Keys()[10]);
    TapOn(view.SetButton());
    // The set button replaces the total instead of adding to it, so an empty entry takes the
    // player back from level 2 to level 0.
    EXPECT_EQ(Stars().Level(), 0) << "nothing typed sets no stars";
    EXPECT_EQ(Stars().StarsCount(), 0);
}

}  // namespace
}  // namespace tenfold
