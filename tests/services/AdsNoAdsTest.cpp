/*
 * Checks the ad-free period from award to expiry: its texts, its effect on the three kinds of
 * advert, the view that counts it down and its survival across a restart. Days come in through the
 * award event or directly through the handler, the timer keeps the end of the period, and the
 * display handler reads the state through the condition. Time runs on two tracks here:
 * clock.Advance moves the calendar, and the frames stepped afterwards let the timer and the banner
 * rule notice it.
 */
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <random>

#include "AdsFixture.h"
#include "engine/StorageService.h"
#include "framework/Stored.h"
#include "services/UIBehaviour.h"
#include "services/ads/UIView_NoAdsTimer.h"
#include "services/ads/UI_NoAdsReward.h"

namespace tenfold::test {
namespace {

// In 64 bits, so products such as 5 * kDay have the type of the timer's remaining seconds.
constexpr std::int64_t kDay = NoAdsTimer::SecondsPerDay;

class AdsNoAdsTest : public AdsFixture {};

TEST_F(AdsNoAdsTest, DurationTextsPickTheLargestWholeUnit) {
    Text amount(fonts, "Amount");
    UI_NoAdsReward reward(amount, noAds);
    // A unit is used when the days divide evenly by it: 14 is 2 * 7 and 60 is 2 * 30, while 10 and
    // 9998 fit no week, month or year and stay in days. 9999 is the first value here that reads as
    // endless.
    const std::pair<int, const char*> rows[] = {
        {1, "+1 day"},     {3, "+3 days"},     {7, "+1 week"},    {14, "+2 weeks"},  {21, "+3 weeks"},
        {30, "+1 month"},  {60, "+2 months"},  {90, "+3 months"}, {365, "+1 year"}, {730, "+2 years"},
        {10, "+10 days"},  {9998, "+9998 days"}, {9999, "Forever"},
    };
    for (const auto& [days, text] : rows) {
        SCOPED_TRACE(days);
        reward.NoAdsDuration = days;
        reward.UpdateView();
        EXPECT_EQ(amount.GetText(), text);
    }
    // The flag alone makes it endless, even for 7 days.
    EXPECT_EQ(noAds.GetNoAdsDurationText(7, true), "Forever");
}

TEST_F(AdsNoAdsTest, TheAdvertsAndTheDurationsFollowALanguageSwitch) {
    localization.SetLanguage("de");
    // The switch arrives with the dispatcher's update, so the views still hold the old texts until
    // a frame has run.
    Step(2);
    EXPECT_EQ(InterstitialView().LabelView().GetText(), "WERBUNG");
    EXPECT_EQ(ads.Banner().MessageView().GetText(), localization.Localize("house_ad_banner_text"));
    EXPECT_EQ(noAds.GetNoAdsDurationText(14, false), "+2 Wochen");
    EXPECT_EQ(noAds.GetNoAdsDurationText(9999, false), "Für immer");
    localization.SetLanguage("fr");
    Step(2);
    EXPECT_EQ(RewardedView().LabelView().GetText(), "PUBLICITÉ");
    EXPECT_EQ(noAds.GetNoAdsDurationText(1, false), "+1 jour");
}

TEST_F(AdsNoAdsTest, AwardedDaysStartOrLengthenThePeriodAndItsEndBringsTheAdvertsBack) {
    StartAds();
    ASSERT_TRUE(ads.Banner().IsShowing());
    EXPECT_FALSE(noAdsCondition.IsValid());
    int changes = 0;
    const ScopedSubscription counting = onNoAdsStateChanged.Subscribe([&changes] { ++changes; });

    onDaysWithNoAdsAwarded.Invoke(2);
    Step(2);
    EXPECT_TRUE(noAdsCondition.IsValid());
    EXPECT_TRUE(hadNoAdsActive.Value());
    EXPECT_FALSE(ads.Banner().IsShowing());
    // Waits past the next recheck, since hiding the banner once would not show that the recheck
    // also respects the period.
    StepSeconds(AdsDisplayHandler::BannerRecheckDelay + 0.2f);
    EXPECT_FALSE(ads.Banner().IsShowing()) << "the rule applied again keeps it away while ad-free";
    int closes = 0;
    // The close callback must run even though no advert opens, or a caller waiting for it to go on
    // would hang.
    display.ShowInterstitialIfPossible("game_won", [&closes] { ++closes; });
    EXPECT_FALSE(InterstitialView().IsShown());
    EXPECT_EQ(closes, 1);
    RewardedAnswers answers;
    display.ShowRewarded("free_coins", CountInto(answers));
    EXPECT_TRUE(RewardedView().IsShown()) << "a rewarded advert is the player's choice, ad-free or not";
    // Backs out of the rewarded advert before the banner is looked at again.
    ui.OnBackAll();
    Step(2);

    onDaysWithNoAdsAwarded.Invoke(3);
    EXPECT_EQ(noAdsTimer.GetRemainingTime(), 5 * kDay) << "3 days awarded while 2 remain";
    noAds.DebugRemove1Day();
    EXPECT_EQ(noAdsTimer.GetRemainingTime(), 4 * kDay);

    // Exactly what remains, so nothing is left: a period with 0 seconds to go already counts as
    // over.
    clock.Advance(4 * kDay);
    // Long enough for the timer's periodic update to notice the end and for the banner rule to be
    // applied after it.
    StepSeconds(NoAdsTimer::UpdatePeriod + AdsDisplayHandler::BannerRecheckDelay);
    EXPECT_TRUE(noAdsTimer.IsExpired());
    EXPECT_FALSE(noAdsCondition.IsValid());
    EXPECT_TRUE(ads.Banner().IsShowing()) << "the banner is back once the period is over";
    EXPECT_EQ(changes, 4) << "two awards, the debug day and the end";

    // The end now lies ten days back. Adding to it would give 3 - 10 = -7 days, so an expired
    // period has to restart from the present.
    clock.Advance(10 * kDay);
    noAds.AddDaysWithNoAds(3);
    EXPECT_EQ(noAdsTimer.GetRemainingTime(), 3 * kDay) << "3 days after the end count from now";
    EXPECT_TRUE(hadNoAdsActive.Value());
}

TEST_F(AdsNoAdsTest, TheTimerViewShowsWhatIsLeftAndGoesWhenItEnds) {
    UIState settings{ui, "Settings"};
    UINode& root = screensLayer.AddChild<UINode>("NoAdsTimer");
    // The owner is bound to the settings state, while the fixture starts in the game state, so the
    // view is not up until settings is activated.
    UIBehaviour owner(ui, root, {&settings});
    Text& timer = root.AddChild<Text>(fonts, "Time");
    UIView_NoAdsTimer view({.owner = owner,
                            .canvasGroup = root,
                            .timerView = timer,
                            .noAdsTimer = noAdsTimer,
                            .localizationSystem = localization});
    owner.Enable();
    StartAds();
    noAds.AddDaysWithNoAds(2);
    // 48 h less 5 h leaves 43 h, which reads as 1d 19h.
    clock.Advance(5 * 3600);
    settings.Activate();
    Step(2);
    ASSERT_NE(root.Group(), nullptr);
    EXPECT_FLOAT_EQ(root.Group()->alpha, 1.0f);
    EXPECT_EQ(timer.GetText(), "1d 19h");
    // 19 h 30 min more: 43 h becomes 23 h 30 min, so the days drop out and the minutes come in.
    clock.Advance(19 * 3600 + 1800);
    StepSeconds(NoAdsTimer::UpdatePeriod);
    EXPECT_EQ(timer.GetText(), "23h 30m") << "it follows the timer while shown";
    // Passes the end by half an hour; the view then fades itself out although settings is still
    // active.
    clock.Advance(kDay);
    StepSeconds(NoAdsTimer::UpdatePeriod);
    EXPECT_FLOAT_EQ(root.Group()->alpha, 0.0f);
    // Leaves the local settings state before it goes out of scope, because ui lives longer.
    game.Activate();
    Step(2);
}

// A reward can come before the advert service has started; it adds to the stored period, never replaces it.
TEST_F(AdsNoAdsTest, DaysAwardedBeforeTheServiceStartsAddToTheStoredPeriod) {
    const std::int64_t now = clock.UtcNow().Seconds().time_since_epoch().count();
    // Plays the part of a stored save: the end as seconds since the epoch, two days from now.
    noAdsTimer.Serialized_Load(R"({"noAdsEndDateTime":)" + std::to_string(now + 2 * kDay) + "}");
    ASSERT_FALSE(ads.IsInitialized());
    onDaysWithNoAdsAwarded.Invoke(3);
    EXPECT_EQ(noAdsTimer.GetRemainingTime(), 5 * kDay);
    StartAds();
    EXPECT_TRUE(noAdsCondition.IsValid());
    // Starting the service must neither add the award a second time nor reset the period.
    EXPECT_EQ(noAdsTimer.GetRemainingTime(), 5 * kDay);
}

// The period is kept as its end: it runs on while the game is closed, and days awarded in the next run add to what
// is left of it.
TEST_F(AdsNoAdsTest, TheAdFreeDaysAddUpAcrossARestart) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("tenfold-noads-" + std::to_string(::getpid()) + "-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(folder);
    const auto database = folder / "tenfold.db";
    // One run of the game on the given database file. It has its own events, so an award reaches
    // this handler and not the fixture's, while the clock, frames and advert service are shared
    // with the fixture.
    struct Run {
        Run(const std::filesystem::path& file, Dispatcher& dispatcher, RoutineRunner& routines, const Clock& clock,
            AdsSystem& ads, const LocalizationSystem& localization)
            : storage(file),
              timer(storage, dispatcher, "no_ads_timer", routines, clock),
              had(storage, dispatcher, "had_no_ads_active", false),
              handler(NoAdsHandler::Refs{.noAdsTimer = timer,
                                         .adsSystem = ads,
                                         .hadNoAdsActive = had,
                                         .onDaysWithNoAdsAwarded = awarded,
                                         .onNoAdsStateChanged = changed,
                                         .localization = localization}) {
            handler.OnEnable();
            handler.Initialize();
        }
        // Storage is declared first and so destroyed last, after the stored values that use it;
        // the handler comes last because it refers to all the others.
        StorageService storage;
        Stored<NoAdsTimer> timer;
        Stored<BoolVariable> had;
        IntEvent awarded;
        SimpleEvent changed;
        NoAdsHandler handler;
    };
    {
        // Each run lives in its own block, so its storage is gone before the next run opens the
        // same file.
        Run first(database, dispatcher, routines, clock, ads, localization);
        EXPECT_TRUE(first.timer.IsExpired());
        EXPECT_FALSE(first.had.Value());
        first.awarded.Invoke(3);
        EXPECT_EQ(first.timer.GetRemainingTime(), 3 * kDay);
        Step(2);
        first.storage.SaveDirty();
    }
    // 25 h pass with no run alive: 72 h - 25 h = 47 h, which is 2 days less an hour.
    clock.Advance(kDay + 3600);
    {
        Run second(database, dispatcher, routines, clock, ads, localization);
        Step(2);
        EXPECT_FALSE(second.timer.IsExpired()) << "the stored period still runs";
        EXPECT_TRUE(second.had.Value());
        EXPECT_EQ(second.timer.GetRemainingTime(), 2 * kDay - 3600);
        second.awarded.Invoke(2);
        EXPECT_EQ(second.timer.GetRemainingTime(), 4 * kDay - 3600) << "2 days added to the 2 left less an hour";
        Step(2);
        second.storage.SaveDirty();
    }
    // 5 days is more than the 4 days less an hour that were left.
    clock.Advance(5 * kDay);
    {
        Run third(database, dispatcher, routines, clock, ads, localization);
        Step(2);
        EXPECT_TRUE(third.timer.IsExpired()) << "it ran out while the game was closed";
        EXPECT_TRUE(third.had.Value()) << "having had one stays";
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace tenfold::test
