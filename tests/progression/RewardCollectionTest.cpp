/*
 * Clicks the buttons that collect, multiply or give up the rewards lying in the slots, and checks
 * what arrives, when and how often. A click walks the slots: a reward without a flight is granted
 * at once, one with a flight is counted up by its progress reports, and themes follow the
 * resources. Adverts and flights are answered by hand and time moves only through the fixture's
 * frame steps, so the state between click, advert, arrival and finish can be checked. The
 * collectors work on the same slots and write into the same list of reports.
 */
#include "RewardSlotsFixture.h"
#include "progression/rewards/UIButton_CollectMultipliedReward.h"
#include "progression/rewards/UIButton_CollectResource.h"
#include "progression/rewards/UIButton_CollectRewardResources.h"
#include "progression/rewards/UIButton_GiveUpRewardResources.h"

namespace tenfold {
namespace {

// Counts how often each collector announces its end, so that a test can tell a finish that is
// missing from one that comes twice.
class RewardCollectionTest : public RewardSlotsFixture {
protected:
    RewardCollectionTest() {
        plain._onAllRewardsCollected.push_back([this] { ++plainFinished; });
        doubled._onAllRewardsCollected.push_back([this] { ++doubledFinished; });
        giveUp._onAllRewardsCollected.push_back([this] { ++givenUp; });
    }

    // The buttons are declared before the collectors that are built with them, so they are also
    // destroyed after them.
    Button claimButton{"Claim"};
    Button doubleButton{"ClaimX2"};
    Button giveUpButton{"NoThanks"};
    UIButton_CollectRewardResources plain{{
        .button = claimButton,
        .slots = Slots(),
        .ads = ads,
        .routines = game.routines,
        .starsManager = manager,
        .reportSourceEvent = Report(),
    }};
    // The collectButtons are hidden once the advert has been watched and shown again when it is
    // refused.
    UIButton_CollectMultipliedReward doubled{{
        .button = doubleButton,
        .slots = Slots(),
        .ads = ads,
        .routines = game.routines,
        .starsManager = manager,
        .reportSourceEvent = Report(),
        .collectButtons = {&claimButton, &giveUpButton},
    }};
    UIButton_GiveUpRewardResources giveUp{{.button = giveUpButton, .slots = Slots(), .routines = game.routines}};
    int plainFinished = 0;
    int doubledFinished = 0;
    int givenUp = 0;
};

TEST_F(RewardCollectionTest, ASlotShowsItsRewardAndFollowsTheMultiplier) {
    UI_ResourceReward& slot = *resourceSlots[0];
    EXPECT_FALSE(slot.Icon().ActiveSelf()) << "an empty slot shows nothing";
    EXPECT_EQ(slot.AmountText().GetText(), "");

    const auto reward = Reward(coins, 25, nullptr);
    slot.SetResourceItem(reward);
    EXPECT_TRUE(slot.Icon().ActiveSelf());
    EXPECT_EQ(slot.AmountText().GetText(), "x25");
    EXPECT_EQ(slot.TitleText()->GetText(), "Coins");
    EXPECT_FALSE(slot.Cross().ActiveSelf());

    // The test and the slot share one reward object; UpdateView brings the text in line with its
    // new multiplier.
    reward->ApplyMultiplier(2);
    slot.UpdateView();
    EXPECT_EQ(slot.AmountText().GetText(), "x50");
}

TEST_F(RewardCollectionTest, APlainClaimCountsFlyingCoinsUpAndGrantsTheRestAtOnce) {
    resourceSlots[0]->SetResourceItem(Reward(coins, 10, &coinsFlight));
    resourceSlots[1]->SetResourceItem(Reward(hints, 2, nullptr));
    resourceSlots[2]->SetResourceItem(Reward(stars, 4, nullptr));
    claimButton.onClick.Invoke();

    EXPECT_EQ(hints.Value(), 5) << "without a flight a reward arrives at once";
    EXPECT_EQ(manager.StarsCount(), 6) << "stars go through the star chest's filling";
    EXPECT_TRUE(manager.IsNewLevelReached());
    EXPECT_TRUE(coinsFlight.starts.empty()) << "a flight sets off a quarter of a second later";
    // A frame is a tenth of a second, so the third one is the first past the quarter of a second.
    Frames(3);
    ASSERT_EQ(coinsFlight.starts.size(), 1u);
    EXPECT_EQ(coinsFlight.starts[0], resourceSlots[0]->Position());

    // Reports are totals and not steps: 0.3 of 10 coins is 3, the same report again adds 0, and
    // 1.0 adds the missing 7.
    const int added[] = {3, 0, 7};
    const float progress[] = {0.3f, 0.3f, 1.0f};
    for (int i = 0; i < 3; ++i) {
        const int before = coins.Value();
        coinsFlight.Progress(0, progress[i]);
        EXPECT_EQ(coins.Value() - before, added[i]) << "report " << progress[i];
    }
    // All ten coins are counted by now, but the end hangs on the completion callback and not on a
    // progress of 1.
    Frames(5);
    EXPECT_EQ(plainFinished, 0) << "the coins have not all arrived";
    coinsFlight.completions[0]();
    Frames(2);
    EXPECT_EQ(plainFinished, 0) << "the end comes a quarter of a second after the last arrival";
    Frames(2);
    EXPECT_EQ(plainFinished, 1);
    EXPECT_EQ(coins.Value(), 50);
    // The coins lie in the first slot, yet they are reported after the two rewards that were
    // granted at the click.
    EXPECT_EQ(reports, (std::vector<std::string>{"hints 2 star_chest", "stars 4 star_chest", "coins 10 star_chest"}));
}

TEST_F(RewardCollectionTest, ASecondClickWhileRewardsFlyGrantsNothingMore) {
    resourceSlots[0]->SetResourceItem(Reward(coins, 10, &coinsFlight));
    resourceSlots[1]->SetResourceItem(Reward(hints, 2, nullptr));
    claimButton.onClick.Invoke();
    // The first collection is still running, so this click must neither add two more hints nor
    // start another coin flight.
    claimButton.onClick.Invoke();
    Frames(3);
    EXPECT_EQ(hints.Value(), 5);
    ASSERT_EQ(coinsFlight.starts.size(), 1u);
    coinsFlight.Land(0);
    Frames(4);
    EXPECT_EQ(coins.Value(), 50);
    EXPECT_EQ(plainFinished, 1);
}

TEST_F(RewardCollectionTest, TheClaimWithAnAdvertGrantsOnlyAWatchedOne) {
    UIButton_CollectRewardResources withAdvert{{
        .button = claimButton,
        .slots = Slots(),
        .ads = ads,
        .routines = game.routines,
        .starsManager = manager,
        .reportSourceEvent = Report(),
        .shouldWatchAds = true,
    }};
    resourceSlots[1]->SetResourceItem(Reward(hints, 2, nullptr));
    // OnClick is called directly because the fixture's plain collector listens to the same button,
    // and a click on it would grant the hints without an advert.
    withAdvert.OnClick();
    ads.Refuse();
    withAdvert.OnClick();
    // An advert that did not load counts like a refused one: the hints stay at 3 and the button
    // may be tried again, which makes three requests in all.
    ads.Missing();
    EXPECT_EQ(hints.Value(), 3);
    withAdvert.OnClick();
    ads.Watch();
    EXPECT_EQ(hints.Value(), 5);
    EXPECT_EQ(ads.placements, (std::vector<std::string>(3, "collect_star_chest")));
}

TEST_F(RewardCollectionTest, DoubledCoinsOfTwentyFiveGiveFiftyAndTheSlotsFlyOneAfterAnother) {
    HeldFlight starsFlight;
    const auto coinsReward = Reward(coins, 25, &coinsFlight);
    // The leftover multiplier of 3 must not build up with the doubling; the amount shown later is
    // 25 x 2 = 50.
    coinsReward->ApplyMultiplier(3);
    resourceSlots[0]->SetResourceItem(coinsReward);
    resourceSlots[1]->SetResourceItem(Reward(hints, 2, &starsFlight));
    doubleButton.onClick.Invoke();
    EXPECT_EQ(coinsReward->Multiplier(), 1) << "the click puts every multiplier back first";
    ASSERT_EQ(ads.placements, (std::vector<std::string>{"multiply_reward"}));
    ads.Watch();
    EXPECT_FALSE(claimButton.ActiveSelf());
    EXPECT_FALSE(giveUpButton.ActiveSelf());
    EXPECT_EQ(resourceSlots[0]->AmountText().GetText(), "x50");
    Frames(3);
    ASSERT_EQ(coinsFlight.starts.size(), 1u);
    EXPECT_TRUE(starsFlight.starts.empty()) << "the second slot waits for the first";
    // Half of the doubled 50 is 25, which takes the coins from 40 to 65; landing brings the other
    // 25.
    coinsFlight.Progress(0, 0.5f);
    EXPECT_EQ(coins.Value(), 65);
    // Landing runs the completion callback, and only after it may the second slot's flight set
    // off.
    coinsFlight.Land(0);
    EXPECT_EQ(coins.Value(), 90);
    Frames(4);
    ASSERT_EQ(starsFlight.starts.size(), 1u);
    EXPECT_EQ(hints.Value(), 7) << "anything but coins is there when its flight starts";
    EXPECT_FALSE(starsFlight.progresses[0]) << "and its flight reports no progress";
    starsFlight.completions[0]();
    Frames(4);
    EXPECT_EQ(doubledFinished, 1);
    // The amounts are those after doubling, and the suffix comes from the fixture's report for a
    // multiplier of two or more.
    EXPECT_EQ(reports, (std::vector<std::string>{"coins 50 star_chest_multiplied", "hints 4 star_chest_multiplied"}));
}

TEST_F(RewardCollectionTest, TheMultiplierVariableWinsOverTheDefault) {
    IntVariable multiplier{dispatcher, "multiplier", 3};
    UIButton_CollectMultipliedReward tripled{{
        .button = doubleButton,
        .slots = Slots(),
        .ads = ads,
        .routines = game.routines,
        .starsManager = manager,
        .reportSourceEvent = Report(),
        .collectButtons = {},
        .multiplierVariable = &multiplier,
    }};
    resourceSlots[0]->SetResourceItem(Reward(coins, 25, nullptr));
    // Called without a click, this goes straight to the grant: no advert is asked for, and with no
    // flight 25 x 3 = 75 coins are there before a frame has passed.
    tripled.CollectDouble();
    EXPECT_EQ(coins.Value(), 40 + 75);
}

TEST_F(RewardCollectionTest, ARefusedAdvertBringsTheClaimBackAndTheThemeIsUnlockedOnlyOnce) {
    resourceSlots[0]->SetResourceItem(Reward(coins, 25, nullptr));
    themeSlot->InitThemeReward(ThemeReward{.themeCategory = ThemesCategories::CardBack}, 1);
    // Hidden beforehand, so that finding it active later proves that the refusal showed it.
    claimButton.SetActive(false);
    doubleButton.onClick.Invoke();
    EXPECT_EQ(themes.unlocked, (std::vector<std::string>{"cardback_2"})) << "the themes are unlocked at the click";
    ads.Refuse();
    EXPECT_TRUE(claimButton.ActiveSelf());
    EXPECT_EQ(coins.Value(), 40);

    // The theme unlocked at the first click stays unlocked though its advert was refused, so this
    // claim may add only the 25 coins: 40 becomes 65.
    claimButton.onClick.Invoke();
    Frames(3);
    EXPECT_EQ(coins.Value(), 65) << "the plain claim after a refused advert gives the amount once";
    EXPECT_EQ(themes.unlocked, (std::vector<std::string>{"cardback_2"})) << "and no second theme";
    // A single entry: the theme's category is noted once over both clicks.
    EXPECT_EQ(newThemeCategories.Value(), (std::vector<std::int32_t>{1}));
    EXPECT_EQ(plainFinished, 1);
}

TEST_F(RewardCollectionTest, GivingUpCrossesEverySlotOutAndGrantsNothing) {
    resourceSlots[0]->SetResourceItem(Reward(coins, 25, &coinsFlight));
    resourceSlots[1]->SetResourceItem(Reward(hints, 2, nullptr));
    themeSlot->InitThemeReward(ThemeReward{.themeCategory = ThemesCategories::CardBack}, 1);
    giveUpButton.onClick.Invoke();
    EXPECT_TRUE(resourceSlots[0]->Cross().ActiveSelf());
    EXPECT_TRUE(themeSlot->Cross().ActiveSelf());
    EXPECT_FALSE(resourceSlots[2]->Cross().ActiveSelf()) << "an empty slot has nothing to cross out";
    // Frames does not step the tweens, so the growth of the cross is run here on its own and takes
    // nothing from the wait that follows.
    tweens.Update(UI_ResourceReward::kCrossScaleDuration);
    EXPECT_EQ(resourceSlots[0]->Cross().LocalScale(), (Vector2{1, 1}));
    // Fourteen frames are still too few; the fifteenth, at one and a half seconds, brings the end.
    Seconds(1.4f);
    EXPECT_EQ(givenUp, 0);
    Seconds(0.1f);
    EXPECT_EQ(givenUp, 1);
    EXPECT_EQ(coins.Value(), 40);
    EXPECT_EQ(hints.Value(), 3);
    EXPECT_TRUE(themes.unlocked.empty());
    EXPECT_TRUE(coinsFlight.starts.empty());
    EXPECT_TRUE(reports.empty());
}

TEST_F(RewardCollectionTest, AThemeFliesAfterTheResourcesAndUnlocksWhenItArrives) {
    // Declared before the subscription whose handler fills it, so it is still there for as long as
    // that handler can be called.
    std::vector<std::function<void()>> flights;
    auto listening = onPlayThemesAnimation.Subscribe(
        [&flights](Vector2, ThemesCategories, const std::string&, const std::function<void()>& done) {
            flights.push_back(done);
        });
    resourceSlots[0]->SetResourceItem(Reward(coins, 10, &coinsFlight));
    // The last argument is the place among the locked themes, counted from 1: with cardback_2 and
    // cardback_3 locked, 2 shows cardback_3.
    themeSlot->InitThemeReward(ThemeReward{.themeCategory = ThemesCategories::CardBack, .rewardCollectionBase = &themesFlight}, 2);
    EXPECT_EQ(themeSlot->Id(), "cardback_3") << "the slot shows the theme of its order";
    EXPECT_EQ(themeSlot->TitleText().GetText(), "Card back");
    ASSERT_EQ(themes.previewCallbacks.size(), 1u);
    // The preview answers with an empty sprite, and the slot then shows its text for a missing
    // connection.
    themes.previewCallbacks[0](Sprite{});
    EXPECT_EQ(themeSlot->NoConnectionText().GetText(), "No connection");

    claimButton.onClick.Invoke();
    // Long enough for the coin flight to have set off; it has not landed, so the theme must still
    // be waiting.
    Frames(6);
    EXPECT_TRUE(flights.empty()) << "themes wait until every resource has arrived";
    coinsFlight.Land(0);
    Frames(4);
    ASSERT_EQ(flights.size(), 1u);
    EXPECT_FALSE(themeSlot->Icon().ActiveSelf()) << "the picture goes while its theme flies";
    EXPECT_TRUE(themes.unlocked.empty());
    // The callback handed out with the event does the unlocking. It takes the first theme still
    // locked, cardback_2, although the slot shows cardback_3.
    flights[0]();
    EXPECT_EQ(themes.unlocked, (std::vector<std::string>{"cardback_2"}));
    Frames(4);
    EXPECT_EQ(plainFinished, 1);
}

TEST_F(RewardCollectionTest, AThemeWithNothingLeftToUnlockStillCountsAsCollected) {
    themeSlot->InitThemeReward(ThemeReward{.themeCategory = ThemesCategories::CardBack}, 1);
    // Emptied after the slot was filled, so the slot holds a theme while the claim finds none to
    // unlock. The collection must still come to its end.
    themes.catalogue.clear();
    claimButton.onClick.Invoke();
    Frames(3);
    EXPECT_TRUE(themes.unlocked.empty());
    EXPECT_EQ(plainFinished, 1);
    EXPECT_TRUE(newThemeCategories.Value().empty());
}

TEST_F(RewardCollectionTest, AResourceForAnAdvertComesOnlyWithAWatchedOneAndOnce) {
    Button button{"CollectHints"};
    IntVariable rewardValue{dispatcher, "hints_for_advert", 2};
    UIButton_CollectResource collect{{.button = button, .ads = ads, .resourceVariable = hints, .rewardValueVariable = rewardValue}};
    int collected = 0;
    collect._onRewardCollected.push_back([&collected] { ++collected; });
    button.onClick.Invoke();
    // The first advert is still unanswered, so this click must not ask for another.
    button.onClick.Invoke();
    EXPECT_EQ(ads.placements, (std::vector<std::string>{"collect_resource"})) << "one advert at a time";
    // The refusal makes the button ready again without a reward; the next click asks anew, and
    // watching takes the hints from 3 to 5.
    ads.Refuse();
    EXPECT_EQ(hints.Value(), 3);
    button.onClick.Invoke();
    ads.Watch();
    EXPECT_EQ(hints.Value(), 5);
    EXPECT_EQ(collected, 1);
}

}  // namespace
}  // namespace tenfold
