/*
 * Plays the level display, the daily challenge views and the debug inputs through taps on a
 * headless run, and checks both what the views show and what the progression holds. Start builds a
 * driver on the test's folder without emptying it, so progress made before a second Start in the
 * same test may still be there. Changes made straight on the managers, as by AddXp or Unlock, are
 * followed by a couple of steps before the views are read. Which screen is in front is told by the
 * UI's current state, compared after taps that open or close one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "GameSessionTest.h"
#include "rules/DateSeed.h"

namespace tenfold {
namespace {

// The level in the menu's header, the daily challenge's buttons and days, and the debug lines of the levels, as a
// player (or a tester) reaches them through the real input path, on 15 March 2024 by the game's clock.
class XpAndDailyViewsTest : public GameSessionTest {
protected:
    XpAndDailyViewsTest() : GameSessionTest("xp_daily") {}

    void Start(int width = 720, int height = 1280) {
        // The old driver ends before a new one is built on the same folder. The clock belongs to
        // the new app, so it has to be set again after each start.
        driver.reset();
        StartAndWaitForBoard(Options(width, height));
        driver->App().CalendarClock().Set(DateTime::FromCivil(2024, 3, 15, 12, 0));
    }
    XpManager& Xp() { return Game().Progression().Xp(); }
    ProgressionViewsComposition& Views() { return Game().ProgressionViews(); }
    Popup_DailyChallengeDays& Days() { return Views().DailyChallengeDays(); }
    Popup_MainMenu& Menu() { return Game().Menu().MainMenu(); }
    UIStateBase* Current() { return driver->App().UI().CurrentState(); }
    void TapOn(const UINode& node, int frames = 30) {
        driver->Tap(driver->PointOf(node));
        driver->Step(frames);
    }
    // The next deal flies in first; the lock's overlay over the board lets taps through once it has landed.
    void WaitUntilTappable(const Node& node) {
        // Pick must return the node itself, so anything lying over it keeps the wait going. After
        // 600 steps the wait ends without a failure, leaving it to the caller's checks. The cast
        // is unchecked, so the node passed in must be a UINode.
        for (int frame = 0; frame < 600 && driver->App().MainScene().Pick(driver->PointOf(static_cast<const UINode&>(node))) != &node;
             ++frame) {
            driver->Step();
        }
    }
    void OpenMenu() {
        TapOn(Game().Bars().Top().Menu().ThisButton());
        ASSERT_EQ(Current(), &Menu().State());
    }
    void CloseMenu() {
        TapOn(Menu().CloseButton());
        ASSERT_EQ(Current(), &driver->App().GameState());
    }
    void Unlock() {
        Xp().SetLevel(Game().Progression().DailyChallenges().UnlockLevel());
        driver->Step(2);
    }
    Text& LevelText() {
        // The text is found by name, and the cast relies on the child called Level being a Text.
        // Without one a failure is recorded and VersionText stands in, as a reference has to be
        // returned.
        for (const auto& child : Menu().LevelChip().Children()) {
            if (child->Name() == "Level") {
                return static_cast<Text&>(*child);
            }
        }
        ADD_FAILURE() << "the header has no level text";
        return Menu().VersionText();
    }
    float LevelBar() const { return driver->Game().ProgressionViews().MenuLevelBar().Fill(); }
    void PressInformationButton(const std::string& key) {
        const std::string caption = driver->App().Localization().Localize(key, TextCase::Upper);
        for (const auto& button : driver->App().InformationPopupView().AcceptButtons()) {
            if (button->ThisButton().ActiveInHierarchy() && button->TextView().GetText() == caption) {
                TapOn(button->ThisButton());
                return;
            }
        }
        ADD_FAILURE() << "no " << key << " button";
    }
    // The list of completed challenges holds this seed written as text, so a test marks a day as
    // won by adding it there.
    int SeedOf(int year, int month, int day) { return DateSeed(DateTime::FromCivil(year, month, day).Ticks()); }
};

TEST_F(XpAndDailyViewsTest, TheHeadersLevelAndBarFollowTheXpAndALevelUpStartsTheBarAgain) {
    Start();
    OpenMenu();
    EXPECT_EQ(LevelText().GetText(), "Level 1");
    EXPECT_FLOAT_EQ(LevelBar(), XpProgressView::DefaultMinFillValue);
    Xp().AddXp(30, false);
    driver->Step(2);
    EXPECT_FLOAT_EQ(LevelBar(), 0.12f + 0.88f * 0.5f) << "30 of 60";
    // 30 + 40 = 70 XP: 60 finish level 1 and 10 go over into level 2, which takes 100.
    Xp().AddXp(40, false);
    driver->Step(2);
    EXPECT_EQ(LevelText().GetText(), "Level 2");
    EXPECT_FLOAT_EQ(LevelBar(), 1.0f) << "the filled level shows full while the menu stays open";
    CloseMenu();
    OpenMenu();
    EXPECT_EQ(LevelText().GetText(), "Level 2");
    // The sum used for gains would give 0.12 + 0.88 * 0.1 = 0.208 here; a bar that has just been
    // shown is expected at 0.12 instead.
    EXPECT_FLOAT_EQ(LevelBar(), 0.12f) << "shown again, the bar starts the new level: 10 of 100";
    Xp().AddXp(40, false);
    driver->Step(2);
    EXPECT_FLOAT_EQ(LevelBar(), 0.12f + 0.88f * 0.5f);
    ASSERT_TRUE(driver->Screenshot(Output("xp_header_720x1280.png")));

    Start(1080, 2400);
    // Set before the menu opens, so the bar is read as first shown and not after a gain. The
    // expected fill is therefore the plain share, 40 / 150 or about 0.267.
    Xp().SetXP(200, true);
    OpenMenu();
    EXPECT_EQ(LevelText().GetText(), "Level 3") << "200 XP: 60 and 100 done, 40 of 150";
    EXPECT_FLOAT_EQ(LevelBar(), 40.0f / 150.0f);
    ASSERT_TRUE(driver->Screenshot(Output("xp_header_1080x2400.png")));
}

TEST_F(XpAndDailyViewsTest, TheDailyButtonsWaitForTheUnlockLevelThenOpenTheDaysAndTheirNewsIsSeen) {
    Start();
    UIButton_DailyChallenge& daily = Views().DailyChallengeButton();
    EXPECT_FALSE(daily.ThisButton().ActiveInHierarchy()) << "hidden below the unlock level";
    OpenMenu();
    EXPECT_TRUE(Menu().DailyChallengeUnlockLevel().ActiveInHierarchy()) << "locked, the menu's button says until when";
    EXPECT_EQ(Menu().DailyChallengeUnlockLevel().GetText(), "Level 3");
    const Color lockedColor = Menu().DailyChallengeButton().GetColor();
    ASSERT_TRUE(driver->Screenshot(Output("menu_daily_locked_720x1280.png")));
    TapOn(Menu().DailyChallengeButton());
    ASSERT_EQ(Current()->Name(), "Popup_Information") << "locked, the menu's button tells why";
    EXPECT_EQ(driver->App().InformationPopupView().DescriptionView().GetText(),
              "Reach level 3 to play the daily challenges.");
    TapOn(driver->App().InformationPopupView().DeclineButtons()[0]->ThisButton());
    EXPECT_EQ(Current(), &Menu().State());
    CloseMenu();

    Unlock();
    ASSERT_TRUE(daily.ThisButton().ActiveInHierarchy());
    EXPECT_TRUE(daily.NotificationDot().ActiveSelf()) << "never opened: something new waits";
    ASSERT_TRUE(driver->Screenshot(Output("daily_button_720x1280.png")));
    OpenMenu();
    EXPECT_FALSE(Menu().DailyChallengeUnlockLevel().ActiveInHierarchy()) << "unlocked, no level under the caption";
    EXPECT_NE(Menu().DailyChallengeButton().GetColor(), lockedColor) << "and no longer greyed";
    TapOn(Menu().DailyChallengeButton());
    ASSERT_EQ(Current()->Name(), "Popup_Information") << "the deal in play is given up first";
    PressInformationButton("continue");
    SitOutAnyInterstitial();
    driver->Step(30);
    ASSERT_EQ(Current(), &Days().State());
    EXPECT_FALSE(Game().Progression().DailyChallenges().HasNewNotifications());
    driver->PressBack();
    driver->Step(30);
    ASSERT_EQ(Current(), &Menu().State()) << "back from the days, over the given-up game";
    TapOn(Menu().CloseButton());
    WaitUntilTappable(daily.ThisButton());
    ASSERT_EQ(Current(), &driver->App().GameState()) << "closed, the menu deals the next game";
    EXPECT_FALSE(daily.NotificationDot().ActiveSelf());

    // Unlike the menu's button above, this one is expected to lead to the days with no information
    // popup in between.
    TapOn(daily.ThisButton());
    EXPECT_EQ(Current(), &Days().State()) << "the board's button opens the days at once; in front: " << Current()->Name();
}

TEST_F(XpAndDailyViewsTest, TheDaysRunFromTheFirstOfLastMonthToTodayAndPlayStartsTheChosenOne) {
    for (const auto& [width, height] : {std::pair{720, 1280}, std::pair{1080, 2400}}) {
        Start(width, height);
        ListVariable_String& completed = Game().Progression().CompletedDailyChallenges();
        // The second pass runs on the same folder, where the day may already be listed from the
        // first; the check keeps it from being entered twice.
        if (!completed.Contains(std::to_string(SeedOf(2024, 2, 10)))) {
            completed.Add(std::to_string(SeedOf(2024, 2, 10)));
        }
        Unlock();
        TapOn(Views().DailyChallengeButton().ThisButton());
        ASSERT_EQ(Current(), &Days().State());
        EXPECT_EQ(Days().SelectedDate(), DateTime::FromCivil(2024, 3, 15)) << "it opens on today";
        EXPECT_EQ(Days().PlayCaption().GetText(), "PLAY");
        EXPECT_EQ(Days().DateText().GetText(), "March 15");
        EXPECT_EQ(Days().CellOf(DateTime::FromCivil(2024, 1, 31)), nullptr);
        EXPECT_EQ(Days().CellOf(DateTime::FromCivil(2024, 3, 16)), nullptr) << "no day after today";
        int listed = 0;
        // Walks the whole range: 29 days in February, 2024 being a leap year, and 15 in March make
        // 44. A missing cell lowers the count, and only 10 February may carry the mark.
        for (DateTime day = DateTime::FromCivil(2024, 2, 1); day <= DateTime::FromCivil(2024, 3, 15);
             day = day.AddDays(1)) {
            listed += Days().CellOf(day) != nullptr ? 1 : 0;
            EXPECT_EQ(Days().IsMarkedCompleted(day), day == DateTime::FromCivil(2024, 2, 10)) << day.ToIsoString();
        }
        EXPECT_EQ(listed, 29 + 15);
        ASSERT_TRUE(driver->Screenshot(
            Output("daily_days_" + std::to_string(width) + "x" + std::to_string(height) + ".png")));

        TapOn(*Days().CellOf(DateTime::FromCivil(2024, 2, 10)));
        EXPECT_EQ(Days().SelectedDate(), DateTime::FromCivil(2024, 2, 10));
        EXPECT_EQ(Days().PlayCaption().GetText(), "REPLAY") << "a won day may be played again";
        EXPECT_EQ(Days().DateText().GetText(), "February 10");
        // Starting a day gives up the deal in play, so the popup has to be confirmed first, and
        // 120 steps follow for the new deal. The active date must then be the chosen day, not the
        // clock's 15 March.
        TapOn(Days().PlayButton());
        ASSERT_EQ(Current()->Name(), "Popup_Information");
        PressInformationButton("continue");
        SitOutAnyInterstitial();
        driver->Step(120);
        EXPECT_TRUE(Game().Progression().DailyChallenges().IsActive());
        EXPECT_EQ(Game().Progression().DailyChallenges().Date(), DateTime::FromCivil(2024, 2, 10));
        EXPECT_EQ(Game().Flow().Game().IsGameInProgress(), true);
        EXPECT_EQ(Current(), &driver->App().GameState());
    }
}

TEST_F(XpAndDailyViewsTest, TheLongestTwoMonthsStayAboveTheDateAndPlay) {
    Start();
    // July 2023 begins on a Saturday and takes six weeks; August five.
    driver->App().CalendarClock().Set(DateTime::FromCivil(2023, 8, 31, 20, 0));
    Unlock();
    TapOn(Views().DailyChallengeButton().ThisButton());
    ASSERT_EQ(Current(), &Days().State());
    // World y grows upwards, so the bottom is the smallest y and a lower row has smaller values.
    // Taking the extremes over all four corners needs no knowledge of their order.
    const auto bottomOf = [](const UINode& node) {
        Vector2 corners[4];
        node.GetWorldCorners(corners);
        return std::min({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    };
    const auto topOf = [](const UINode& node) {
        Vector2 corners[4];
        node.GetWorldCorners(corners);
        return std::max({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    };
    ASSERT_NE(Days().CellOf(DateTime::FromCivil(2023, 7, 30)), nullptr);
    // With weeks from Sunday, July 2023 splits into 1, 2-8, 9-15, 16-22, 23-29 and 30-31, so the
    // 30th opens the sixth row and the 23rd the fifth.
    EXPECT_LT(topOf(*Days().CellOf(DateTime::FromCivil(2023, 7, 30))),
              bottomOf(*Days().CellOf(DateTime::FromCivil(2023, 7, 23))))
        << "the sixth week of July lies under its fifth";
    // The 27th opens August's fifth and last week, so the check is made on that month's lowest
    // row.
    EXPECT_GT(bottomOf(*Days().CellOf(DateTime::FromCivil(2023, 8, 27))), topOf(Days().DateText()));
    ASSERT_TRUE(driver->Screenshot(Output("daily_days_eleven_weeks_720x1280.png")));
}

TEST_F(XpAndDailyViewsTest, TheDebugLinesSetTheLevelAndTheXpAsTyped) {
    Start();
    Popup_Debug& debug = Game().Menu().Debug();
    debug.Open();
    driver->Step(30);
    UI_DebugNumberInput& level = Views().DebugLevel().Input();
    UI_DebugNumberInput& xp = Views().DebugXp().Input();
    // The buttons are asked for together because no scrolling happens between the taps that
    // follow.
    ScrollUntilTappable(debug.Scroll(), {&level.DigitButton(1), &level.DigitButton(2), &level.SetButton()});
    EXPECT_EQ(level.FieldText().GetText(), "Level: 1");
    EXPECT_EQ(xp.FieldText().GetText(), "XP: 0");

    // The first digit takes the place of the caption "Level: 1", the second is appended, and
    // setting the value brings the caption back with the new level.
    TapOn(level.DigitButton(1), 2);
    TapOn(level.DigitButton(2), 2);
    EXPECT_EQ(level.FieldText().GetText(), "12");
    TapOn(level.SetButton(), 2);
    EXPECT_EQ(Xp().DisplayLevel(), 12);
    EXPECT_EQ(Game().Progression().PlayerLevel().Value(), 12);
    EXPECT_EQ(level.FieldText().GetText(), "Level: 12");

    ScrollUntilTappable(debug.Scroll(), {&xp.DigitButton(0), &xp.DigitButton(7), &xp.DigitButton(5), &xp.SetButton()});
    TapOn(xp.DigitButton(0), 2);
    TapOn(xp.DigitButton(7), 2);
    TapOn(xp.DigitButton(5), 2);
    EXPECT_EQ(xp.FieldText().GetText(), "75") << "a leading zero gives way";
    TapOn(xp.SetButton(), 2);
    // The typed XP is a total counted from level 1, so the level 12 set above adds nothing to it.
    EXPECT_EQ(Xp().DisplayLevel(), 2) << "75 XP from level 1: 60 done, 15 of 100";
    EXPECT_EQ(Xp().CurrentXp(), 15);
    EXPECT_FALSE(Xp().IsNewLevelReached()) << "the debug line leaves the new-level flag";
    EXPECT_EQ(xp.FieldText().GetText(), "XP: 75");

    // The 4 is typed only to be cleared: were it left behind, the level would become 4 instead of
    // 1.
    TapOn(level.DigitButton(4), 2);
    TapOn(level.ClearButton(), 2);
    TapOn(level.SetButton(), 2);
    EXPECT_EQ(Xp().DisplayLevel(), 1) << "an empty field sets 0, and the level is never below 1";
}

}  // namespace
}  // namespace tenfold
