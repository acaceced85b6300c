/*
 * Checks when adverts appear and how each attempt to show one is answered. Tests start the
 * adverts, set switches and fill rates, request an advert and act as the player by tapping or
 * going back, stepping frames so that the changes take effect. Banners follow the current state
 * and the switches; interstitials and rewarded videos run a callback once per attempt, which the
 * tests count. Fill rates of 0 and 1 make loading certain to fail or succeed, and only the last
 * test uses a rate between them.
 */
#include <ostream>

#include "AdsFixture.h"

namespace tenfold::test {
namespace {

class AdsDisplayHandlerTest : public AdsFixture {};

// Where the banner shows: the board and no popup, unless the home-screen switch is off, and never on the loading
// screen, an advert or with adverts switched off.
TEST_F(AdsDisplayHandlerTest, TheBannerRuleOverStatesAndSwitches) {
    StartAds();
    // Without a loaded banner the rows that expect it hidden would pass for the wrong reason.
    ASSERT_TRUE(ads.Banner().IsLoaded());
    struct Row {
        const char* what;
        bool adsOn;
        bool hideOnHomeScreen;
        UIStateBase* state;
        bool shown;
    };
    // The columns are the adverts switch, the home-screen switch, the state to enter and whether
    // the banner should show. The same popup appears with the switch on and off to show that the
    // switch alone changes the answer.
    const Row rows[] = {
        {"board", true, true, &game, true},
        {"no popup", true, true, &ui.GetEmptyPopup(), true},
        {"loading", true, true, &loading, false},
        {"a popup off the active list", true, true, &stats, false},
        {"an interstitial", true, true, &InterstitialView().State(), false},
        {"a rewarded advert", true, true, &RewardedView().State(), false},
        {"board, switch off", true, false, &game, true},
        {"a popup off the active list, switch off", true, false, &stats, true},
        {"loading, switch off", true, false, &loading, false},
        {"a rewarded advert, switch off", true, false, &RewardedView().State(), false},
        {"board, adverts off", false, true, &game, false},
        {"a popup, adverts off and switch off", false, false, &stats, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        adsAvailable.SetValue(row.adsOn);
        hideBannersHomeScreen.SetValue(row.hideOnHomeScreen);
        // After adverts come back on, the banner stays down for this delay, so a row that follows
        // one without adverts would otherwise be checked too early.
        StepSeconds(AdsDisplayHandler::BannerRecheckDelay + 0.1f);
        // Closes whatever the previous row opened, so popups do not pile up from row to row.
        ui.OnBackAll();
        row.state->Activate();
        Step(2);
        EXPECT_EQ(ads.Banner().IsShowing(), row.shown);
    }
}

TEST_F(AdsDisplayHandlerTest, TheBannerWaitsForItsLoadAndDropsAtOnceWhenAdvertsAreSwitchedOff) {
    // Set before the start so that the first load fails and only the timed retry can bring the
    // banner in.
    fillBanner.SetValue(0.0f);
    StartAds();
    EXPECT_FALSE(ads.Banner().IsShowing()) << "nothing loaded, nothing shown";
    std::vector<bool> visibility;
    const ScopedSubscription watching =
        ads.Banner().OnBannerVisibilityChanged.Subscribe([&visibility](bool visible) { visibility.push_back(visible); });
    fillBanner.SetValue(1.0f);
    // Covers the wait for the retry and then the wait before a newly loaded banner is shown.
    StepSeconds(BannerAdHandler::RetryDelay + AdsDisplayHandler::BannerLoadDelay);
    EXPECT_TRUE(ads.Banner().IsShowing()) << "the retry loaded it and the rule showed it on the board";

    adsAvailable.SetValue(false);
    Step(2);
    EXPECT_FALSE(ads.Banner().IsShowing());
    // Switching adverts back on does not restore the banner at once; it returns only after the
    // recheck delay.
    adsAvailable.SetValue(true);
    Step(2);
    EXPECT_FALSE(ads.Banner().IsShowing()) << "down for a moment after the switch";
    StepSeconds(AdsDisplayHandler::BannerRecheckDelay);
    EXPECT_TRUE(ads.Banner().IsShowing());
    // One event for each real change: shown, dropped, shown again. A repeated value would mean
    // that the banner was told to do what it had already done.
    EXPECT_EQ(visibility, (std::vector<bool>{true, false, true}));
}

// Every interstitial attempt ends in exactly one onClose, whether an advert showed or not, so no caller waits for ever.
struct AttemptCase {
    const char* name;
    bool shows;
};
// GoogleTest finds this overload by argument lookup and prints the case's name in failures instead
// of its raw bytes.
void PrintTo(const AttemptCase& attempt, std::ostream* out) { *out << attempt.name; }

class InterstitialAttemptTest : public AdsFixture, public ::testing::WithParamInterface<AttemptCase> {
protected:
    // Puts the adverts into the condition named by the case. The name "shown" matches no branch
    // and leaves everything ready, and so would a misspelt name, so the strings here and in the
    // list of cases have to agree.
    void Arrange(const std::string& name) {
        if (name == "adverts_off") {
            adsAvailable.SetValue(false);
        } else if (name == "no_fill") {
            fillInterstitial.SetValue(0.0f);
        } else if (name == "offline") {
            offline.SetValue(true);
        } else if (name == "ad_free") {
            onDaysWithNoAdsAwarded.Invoke(1);
        } else if (name == "capped") {
            // One advert is watched to its end first, and the clock then stops ten seconds short
            // of the gap, so the attempt under test comes too early.
            int closes = 0;
            display.ShowInterstitialIfPossible("new_game_clicked", [&closes] { ++closes; });
            WatchInterstitialAndClose();
            // A failed ASSERT returns from this function only, which is why the helper returns
            // void; the test that called it carries on.
            ASSERT_EQ(closes, 1);
            StepSeconds(interstitialGap.Value() - 10.0f);
        }
        Step(2);
    }
    // Follows the only way out of an interstitial: no cross and no back key at first, then a tap
    // on the cross once the delay has passed.
    void WatchInterstitialAndClose() {
        ASSERT_TRUE(InterstitialView().IsShown());
        Step(2);
        EXPECT_FALSE(InterstitialView().CloseButton().ActiveInHierarchy()) << "no cross at first";
        ui.OnBackKey();
        Step(2);
        EXPECT_TRUE(InterstitialView().IsShown()) << "nor does the back key close it";
        StepSeconds(Popup_HouseInterstitialAd::CloseDelay);
        ASSERT_TRUE(InterstitialView().CloseButton().ActiveInHierarchy());
        Tap(InterstitialView().CloseButton());
        Step(2);
        EXPECT_FALSE(InterstitialView().IsShown());
    }
};

TEST_P(InterstitialAttemptTest, OnCloseRunsOnceForEveryAttempt) {
    StartAds();
    Arrange(GetParam().name);
    // The capped case has already watched an advert while being arranged, so only the difference
    // is counted.
    const int watchedBefore = watchedInterstitials;
    int closes = 0;
    display.ShowInterstitialIfPossible("end_game_clicked", [&closes] { ++closes; });
    if (GetParam().shows) {
        EXPECT_EQ(closes, 0) << "the game waits while the advert shows";
        EXPECT_EQ(InterstitialView().CurrentPlacement(), "end_game_clicked");
        EXPECT_EQ(InterstitialView().LabelView().GetText(), localization.Localize("house_ad_label", TextCase::Upper));
        WatchInterstitialAndClose();
    } else {
        EXPECT_FALSE(InterstitialView().IsShown());
    }
    // The extra frames give a second, unwanted onClose the chance to arrive before the count is
    // checked.
    Step(2);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(watchedInterstitials - watchedBefore, GetParam().shows ? 1 : 0);
    EXPECT_TRUE(messages.empty()) << "an interstitial that does not show says nothing";
}

// The last argument turns each case's name into the test's name, so names must be unique and made
// of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Attempts, InterstitialAttemptTest,
                         ::testing::Values(AttemptCase{"adverts_off", false}, AttemptCase{"no_fill", false},
                                           AttemptCase{"offline", false}, AttemptCase{"capped", false},
                                           AttemptCase{"ad_free", false}, AttemptCase{"shown", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsDisplayHandlerTest, OneInterstitialPerGap) {
    StartAds();
    int closes = 0;
    // Makes one complete attempt, closing the advert if it appeared, and returns whether it did.
    // No advert is left open to disturb the next attempt.
    const auto attempt = [&] {
        display.ShowInterstitialIfPossible("game_won", [&closes] { ++closes; });
        const bool shown = InterstitialView().IsShown();
        if (shown) {
            StepSeconds(Popup_HouseInterstitialAd::CloseDelay);
            Tap(InterstitialView().CloseButton());
        }
        Step(2);
        return shown;
    };
    EXPECT_TRUE(attempt());
    EXPECT_FALSE(attempt()) << "at once after the first";
    StepSeconds(interstitialGap.Value() - 5.0f);
    EXPECT_FALSE(attempt()) << "just inside the gap";
    // Together with the wait before it, this passes the gap by a second, and the refused attempts
    // in between must not have restarted it.
    StepSeconds(6.0f);
    EXPECT_TRUE(attempt()) << "the gap has passed";
    // Two attempts showed an advert and two were refused, and all four reported a close.
    EXPECT_EQ(closes, 4);
}

// A rewarded attempt gets exactly one answer; only a countdown run to its end pays, and a video that cannot load
// is followed by a message that says why.
struct RewardedCase {
    // The three counts are the expected answers, of which exactly one is 1 in each case. A null
    // message means that no popup may follow.
    const char* name;
    int rewarded;
    int notRewarded;
    int notLoaded;
    const char* message;
};
void PrintTo(const RewardedCase& attempt, std::ostream* out) { *out << attempt.name; }

class RewardedAttemptTest : public AdsFixture, public ::testing::WithParamInterface<RewardedCase> {};

TEST_P(RewardedAttemptTest, OneAnswerAndTheRewardOnlyAtTheEndOfTheCountdown) {
    StartAds();
    const std::string name = GetParam().name;
    if (name == "offline") {
        offline.SetValue(true);
    } else if (name == "no_fill") {
        fillRewarded.SetValue(0.0f);
    } else if (name == "adverts_off") {
        adsAvailable.SetValue(false);
    }
    Step(2);
    // Readiness must already tell the outcome: false in just the cases that will be answered as
    // not loaded.
    EXPECT_EQ(display.IsRewardedAdReady(), GetParam().notLoaded == 0);
    RewardedAnswers answers;
    display.ShowRewarded("hint_clicked", CountInto(answers));
    if (GetParam().notLoaded == 0) {
        ASSERT_TRUE(RewardedView().IsShown());
        EXPECT_FALSE(ads.Banner().IsShowing()) << "no banner over an advert";
        EXPECT_EQ(RewardedView().CountdownView().GetText(),
                  localization.Localize("house_ad_countdown", TextCase::AsIs, {"5"}));
        // The paid case waits for the whole countdown; closing after 2 seconds leaves it
        // unfinished and earns nothing.
        StepSeconds(name == "paid" ? static_cast<float>(rewardedSeconds.Value()) : 2.0f);
        // Even a finished countdown is not answered until the advert is closed.
        EXPECT_EQ(answers.Total(), 0) << "nothing is answered while it shows";
        Tap(RewardedView().CloseButton());
        EXPECT_FALSE(RewardedView().IsShown());
    }
    Step(2);
    EXPECT_EQ(answers.rewarded, GetParam().rewarded);
    EXPECT_EQ(answers.notRewarded, GetParam().notRewarded);
    EXPECT_EQ(answers.notLoaded, GetParam().notLoaded);
    EXPECT_EQ(watchedRewarded, GetParam().rewarded);
    if (GetParam().message) {
        // This has to stop the test on a wrong size, because the lines after it index the first
        // message.
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].title, "");
        EXPECT_EQ(messages[0].description, GetParam().message);
        ASSERT_EQ(messages[0].buttons.size(), 1u);
        EXPECT_EQ(messages[0].buttons[0].type, InformationPopupButton::Type::Decline);
        EXPECT_EQ(messages[0].buttons[0].text, "ok");
    } else {
        EXPECT_TRUE(messages.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Attempts, RewardedAttemptTest,
                         ::testing::Values(RewardedCase{"paid", 1, 0, 0, nullptr},
                                           RewardedCase{"closed_early", 0, 1, 0, nullptr},
                                           RewardedCase{"offline", 0, 0, 1, "ads_unavailable_internet"},
                                           RewardedCase{"no_fill", 0, 0, 1, "ads_unavailable"},
                                           RewardedCase{"adverts_off", 0, 0, 1, "ads_unavailable"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsDisplayHandlerTest, ARewardedAdvertClosedByAnyWayEndsTheAttempt) {
    StartAds();
    RewardedAnswers byBackKey;
    display.ShowRewarded("magic_wand", CountInto(byBackKey));
    Step(2);
    // Unlike an interstitial, a rewarded advert can be left with the back key before its end, at
    // the cost of the reward.
    ui.OnBackKey();
    Step(2);
    EXPECT_EQ(byBackKey.notRewarded, 1);
    // Every popup closed at once after the countdown, as a power-up used at once does.
    RewardedAnswers allClosed;
    display.ShowRewarded("wild_card", CountInto(allClosed));
    StepSeconds(static_cast<float>(rewardedSeconds.Value()));
    EXPECT_EQ(RewardedView().CountdownView().GetText(), localization.Localize("house_ad_rewarded"));
    // The reward was earned when the countdown ended, so closing everything at once must still pay
    // it, and pay it once.
    ui.OnBackAll();
    Step(2);
    EXPECT_EQ(allClosed.rewarded, 1);
    EXPECT_EQ(allClosed.Total(), 1);
    // A second request while one shows is answered as not loaded, and the one showing goes on.
    RewardedAnswers first;
    RewardedAnswers second;
    // Both requests go straight to the rewarded handler, without the display handler in between,
    // so the second one meets an advert that is still showing.
    ads.Rewarded().AttemptShow("hint_clicked", CountInto(first));
    ads.Rewarded().AttemptShow("hint_clicked", CountInto(second));
    Step(2);
    EXPECT_EQ(second.notLoaded, 1);
    EXPECT_EQ(first.Total(), 0);
    EXPECT_TRUE(RewardedView().IsShown());
}

TEST_F(AdsDisplayHandlerTest, AFillRateBetweenNoneAndAllFillsSomeRequestsAndABadOneIsClamped) {
    fillRewarded.SetValue(0.5f);
    int filled = 0;
    for (int i = 0; i < 200; ++i) {
        // A fresh counter for each request stays alive through the frames at the end of the pass,
        // so a late answer still has somewhere to go.
        RewardedAnswers answers;
        ads.Rewarded().AttemptShow("hint_clicked", CountInto(answers));
        if (RewardedView().IsShown()) {
            ++filled;
            // Closing the advert frees the handler; left open, it would cause the next request to
            // be refused and spoil the count.
            ui.OnBackAll();
        }
        Step(2);
    }
    // About 100 of 200 are expected, with a standard deviation near 7, so bounds 40 away on either
    // side almost never fail by chance.
    EXPECT_GT(filled, 60);
    EXPECT_LT(filled, 140);
    fillRewarded.SetValue(7.0f);
    EXPECT_TRUE(ads.Fill().Loads("rewarded", fillRewarded.Value())) << "above 1 fills every request";
    // A rate below zero counts as zero, so no request is filled.
    EXPECT_FALSE(ads.Fill().Loads("rewarded", -1.0f));
}

}  // namespace
}  // namespace tenfold::test
