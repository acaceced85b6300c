/*
 * Opens the day-picking popup and the board's button in front of the daily challenge manager and
 * checks what they show and what they change. The popup, the button and the manager share the
 * fixture's clock, stored variables and completed list, so a test sets those up, clicks, and then
 * reads the result from either side. The manager is enabled before the popup, and a frame is
 * stepped after the popup opens, before its cells and texts are read.
 */
#include <filesystem>
#include <string>
#include <vector>

#include "DailyChallengesFixture.h"
#include "engine/FontLibrary.h"
#include "engine/tween/TweenManager.h"
#include "modes/ui/Popup_DailyChallengeDays.h"
#include "modes/ui/UIButton_DailyChallenge.h"
#include "services/LocalizationSystem.h"

namespace tenfold {
namespace {

// The days popup and the board's button over the real manager, on bare nodes; taps are the buttons' clicks.
class DailyChallengeDaysTest : public DailyChallengesFixture {
protected:
    // The base's Enable also raises the systems-initialized event, so the popup is enabled over a
    // manager that has already selected today and marked new content.
    DailyChallengeDaysTest() {
        Enable();
        days.Enable();
    }
    // The destructor's body runs before any member or the base is destroyed, so the popup is
    // disabled while the layer, the language system and the manager it refers to still exist.
    ~DailyChallengeDaysTest() override { days.Disable(); }

    // The hour is 18 while expected days are built without an hour, so a time of day slipping into
    // a listed or selected day would show as a mismatch.
    void OpenOn(int year, int month, int day) {
        clock.Set(DateTime::FromCivil(year, month, day, 18, 0));
        days.Open();
        Frames(1);
    }
    // Asks for a cell on each day from 1 January 2023 to 1 January 2025, so the result is in date
    // order and stray cells within those two years are found too. A cell outside that span would
    // go unnoticed, so new cases must lie inside it.
    std::vector<DateTime> Listed() {
        std::vector<DateTime> listed;
        for (DateTime day = DateTime::FromCivil(2023, 1, 1); day <= DateTime::FromCivil(2025, 1, 1);
             day = day.AddDays(1)) {
            if (days.CellOf(day) != nullptr) {
                listed.push_back(day);
            }
        }
        return listed;
    }

    TweenManager tweens;
    FontLibrary fonts;
    StringVariable language{dispatcher, "language", "en"};
    LocalizationSystem localization{language, std::filesystem::path(TENFOLD_SOURCE_DATA_DIR) / "localization"};
    UINode layer{"Popups"};
    // Declared last because it holds references to the members above, which are built before it
    // and destroyed after it.
    Popup_DailyChallengeDays days{{.uiSystem = ui,
                                   .tweens = tweens,
                                   .fonts = fonts,
                                   .frameArt = {},
                                   .playButton = {},
                                   .layer = layer,
                                   .localizationSystem = localization,
                                   .dailyChallengesManager = manager,
                                   .clock = clock,
                                   .onDateChangedEvent = onDateChanged}};
};

// The count together with the first and last day leaves no room for a gap. On 15 March 2024 the
// list runs from 1 February, a leap month, so it must hold 29 + 15 = 44 days.
TEST_F(DailyChallengeDaysTest, TheDaysRunFromTheFirstOfLastMonthToTodayAcrossTheYearAndLongMonths) {
    struct Case {
        int year, month, day;
        DateTime first, last;
        std::size_t count;
    };
    // 1 July 2023 is a Saturday: its 31 days take a sixth week.
    const std::vector<Case> cases = {
        {2024, 3, 15, DateTime::FromCivil(2024, 2, 1), DateTime::FromCivil(2024, 3, 15), 29 + 15},
        {2024, 1, 1, DateTime::FromCivil(2023, 12, 1), DateTime::FromCivil(2024, 1, 1), 31 + 1},
        {2023, 8, 31, DateTime::FromCivil(2023, 7, 1), DateTime::FromCivil(2023, 8, 31), 31 + 31},
        {2024, 3, 1, DateTime::FromCivil(2024, 2, 1), DateTime::FromCivil(2024, 3, 1), 29 + 1},
    };
    // One popup serves every case and is closed with a frame in between, so cells left from the
    // previous case would break the next count.
    for (const Case& c : cases) {
        OpenOn(c.year, c.month, c.day);
        const std::vector<DateTime> listed = Listed();
        // This stops the test on a wrong size, since front() and back() on an empty vector are
        // undefined.
        ASSERT_EQ(listed.size(), c.count) << c.last.ToIsoString();
        EXPECT_EQ(listed.front(), c.first);
        EXPECT_EQ(listed.back(), c.last);
        EXPECT_EQ(days.SelectedDate(), c.last) << "it opens on today";
        EXPECT_EQ(selectedDate.Value(), c.last) << "the manager keeps the chosen day";
        days.Close();
        Frames(1);
    }
}

TEST_F(DailyChallengeDaysTest, OpeningSeesTheNewsWonDaysAreMarkedAndPlayStartsTheChosenDay) {
    // A won day is stored as its seed in decimal text, and that is what the popup's completed mark
    // is matched against. It has to be in the list before the popup opens.
    completed.Add(std::to_string(SeedOf(2024, 2, 29)));
    EXPECT_TRUE(manager.HasNewNotifications());
    OpenOn(2024, 3, 15);
    EXPECT_FALSE(manager.HasNewNotifications());
    EXPECT_EQ(lastPlayDay.Value(), DateTime::FromCivil(2024, 3, 15));
    EXPECT_TRUE(days.IsMarkedCompleted(DateTime::FromCivil(2024, 2, 29)));
    EXPECT_FALSE(days.IsMarkedCompleted(DateTime::FromCivil(2024, 3, 15)));
    EXPECT_EQ(days.PlayCaption().GetText(), "PLAY");

    EXPECT_EQ(days.DateText().GetText(), "March 15");
    // A click on a cell moves the selection: the caption becomes REPLAY because 29 February is in
    // the completed list, while today's was PLAY.
    days.CellOf(DateTime::FromCivil(2024, 2, 29))->onClick.Invoke();
    EXPECT_EQ(days.PlayCaption().GetText(), "REPLAY");
    EXPECT_EQ(days.DateText().GetText(), "February 29");
    language.SetValue("de");
    Frames(2);
    EXPECT_EQ(days.DateText().GetText(), "29. Februar") << "each language orders day and month its own way";
    EXPECT_EQ(days.PlayCaption().GetText(), "NOCHMAL");
    // Play does not start the day at once. It raises a confirmation whose buttons the fixture
    // keeps, and the challenge becomes active when the accept action runs.
    days.PlayButton().onClick.Invoke();
    ASSERT_FALSE(popupButtons.empty()) << "the game in play is given up first";
    Accept();
    EXPECT_TRUE(manager.IsActive());
    EXPECT_EQ(manager.Date(), DateTime::FromCivil(2024, 2, 29));
    EXPECT_EQ(manager.Seed(), SeedOf(2024, 2, 29));
}

TEST_F(DailyChallengeDaysTest, TheBoardsButtonShowsOnceUnlockedWithItsDotAndOpensTheDays) {
    UINode bar("TopBar");
    int opened = 0;
    UIButton_DailyChallenge button({.parent = bar,
                                    .fonts = fonts,
                                    .dailyChallengesManager = manager,
                                    .playerLevelVariable = playerLevel,
                                    .clock = clock,
                                    .openDailyChallenge = [&opened] { ++opened; }});
    button.OnEnable();
    EXPECT_FALSE(button.ThisButton().ActiveSelf()) << "level 1 of 3";
    // The player starts at level 1 with the unlock at 3, so exactly reaching the level is enough.
    playerLevel.SetValue(3);
    Frames(1);
    EXPECT_TRUE(button.ThisButton().ActiveSelf());
    EXPECT_TRUE(button.NotificationDot().ActiveSelf());
    button.ThisButton().onClick.Invoke();
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(button.NotificationDot().ActiveSelf());

    // Level 4 is now below the required 5, so comparing the levels again would hide the button. It
    // stays because the unlock was stored when level 3 was reached.
    unlockLevel.SetValue(5);
    playerLevel.SetValue(4);
    Frames(1);
    EXPECT_TRUE(button.ThisButton().ActiveSelf()) << "once unlocked, it stays";
    button.OnDisable();
}

}  // namespace
}  // namespace tenfold
