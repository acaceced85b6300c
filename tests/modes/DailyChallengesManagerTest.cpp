/*
 * Checks the manager's rules without any screen: how a chosen day becomes an active challenge, how
 * wins are listed and counted by month, and when the unlock and the new-content marker change.
 * Days are recognised by seed, which the completed list stores as text and the month counts look
 * up. Most tests set stored values, enable the manager, and step a frame after changing a
 * variable, before reading the outcome.
 */
#include "DailyChallengesFixture.h"

namespace tenfold {
namespace {

using DailyChallengesManagerTest = DailyChallengesFixture;

TEST_F(DailyChallengesManagerTest, StartingTheSelectedDayWritesItBeforeTheGameIsConfirmed) {
    Enable();
    // This is how a calendar reports the picked day; the frame after it lets the manager take it
    // over before the start.
    onDateChanged.Invoke(DateTime::FromCivil(2024, 3, 2));
    Frames(1);
    manager.StartChallenge();
    ASSERT_FALSE(popupButtons.empty()) << "a game is in progress, so the start is asked for";
    EXPECT_EQ(manager.Date(), DateTime::FromCivil(2024, 3, 2));
    // The date is already written, yet the challenge is inactive until the player agrees to give
    // up the current game.
    EXPECT_FALSE(manager.IsActive());
    Accept();
    EXPECT_TRUE(manager.IsActive());
    EXPECT_EQ(dailyStarts, 1);
    EXPECT_EQ(gameType.Value(), GameTypes::DailyChallenge);
    EXPECT_EQ(manager.Seed(), SeedOf(2024, 3, 2));
}

TEST_F(DailyChallengesManagerTest, ADayWonTwiceIsListedOnceAndAnnouncedTwice) {
    Enable();
    manager.StartChallenge();
    Accept();
    manager.CompleteChallenge();
    manager.CompleteChallenge();
    // The clock stands on 15 March 2024 and Enable selects today, so this literal is that day's
    // seed. Being written out, it pins the seed formula: a change to it would orphan the wins
    // already stored.
    EXPECT_EQ(completed.Value(), std::vector<std::string>{"-749861758"});
    EXPECT_EQ(completions, 2);
    EXPECT_TRUE(manager.IsChallengeCompleted(-749861758));
    EXPECT_EQ(manager.CountOfCompletedChallenges(), 1);
}

// The manager is not enabled here, as the month counts work from the completed list alone. The
// months cover lengths of 28, 29, 30 and 31 days.
TEST_F(DailyChallengesManagerTest, AFullMonthCountsItsOwnDaysOnly) {
    struct Month {
        int year, month, days;
    };
    const Month months[] = {{2023, 2, 28}, {2024, 2, 29}, {2024, 4, 30}, {2024, 1, 31}};
    for (const auto& [year, month, days] : months) {
        // Empties the list, so the zero counts below are not disturbed by the month before.
        completed.SetDefaultValue();
        for (int day = 1; day <= days; ++day) {
            completed.Add(std::to_string(SeedOf(year, month, day)));
        }
        const DateTime inMonth = DateTime::FromCivil(year, month, 10);
        EXPECT_EQ(manager.CountOfDaysInMonth(inMonth), days);
        EXPECT_EQ(manager.CountOfCompletedChallengesInMonth(inMonth), days) << year << "-" << month;
        // The same day numbers of the months around it are other days.
        EXPECT_EQ(manager.GetCountOfCompletedChallenges(year, month == 1 ? 2 : month - 1), 0) << year << "-" << month;
        // The same month a year later must count zero, so the year has to be part of the seed.
        EXPECT_EQ(manager.GetCountOfCompletedChallenges(year + 1, month), 0) << year << "-" << month;
    }
}

TEST_F(DailyChallengesManagerTest, TheUnlockStaysWhenTheConfiguredLevelRisesLater) {
    Enable();
    playerLevel.SetValue(2);
    Frames(1);
    EXPECT_FALSE(manager.IsUnlocked());
    EXPECT_FALSE(unlocked.Value());
    playerLevel.SetValue(3);
    Frames(1);
    EXPECT_TRUE(unlocked.Value()) << "reaching the level stores the unlock";
    // With level 4 against a required 6 a fresh comparison would lock the mode again, so the
    // stored flag has to decide.
    unlockLevel.SetValue(6);
    playerLevel.SetValue(4);
    Frames(1);
    EXPECT_TRUE(manager.IsUnlocked());
    EXPECT_TRUE(unlocked.Value());
}

TEST_F(DailyChallengesManagerTest, AStartSelectsTodayAndMarksNewContentUntilTheScreenWasOpened) {
    // A selection left from an earlier day, set before Enable to show that a start replaces it
    // with today.
    selectedDate.SetValue(DateTime::FromCivil(2024, 2, 20));
    Enable();
    EXPECT_EQ(selectedDate.Value(), DateTime::FromCivil(2024, 3, 15));
    EXPECT_TRUE(manager.HasNewNotifications());

    manager.SetNotificationsState(false);
    manager.SetLastPlayDay();
    EXPECT_EQ(lastPlayDay.Value(), DateTime::FromCivil(2024, 3, 15));
    // Acts as a second start on the same day. The last play day now equals today, so the marker
    // stays cleared.
    onSystemsInitialized.Invoke();
    EXPECT_FALSE(manager.HasNewNotifications()) << "once opened, the marker is not set again";
}

TEST_F(DailyChallengesManagerTest, AGameOfAnotherKindEndsTheDailyChallengeAndARetryDoesNot) {
    Enable();
    manager.StartChallenge();
    Accept();
    // A retry keeps the challenge, while a new game started without going through the challenge's
    // activation ends it and leaves it marked as previously active.
    onRetry.Invoke();
    EXPECT_TRUE(manager.IsActive());
    onNewGameStarted.Invoke();
    EXPECT_FALSE(manager.IsActive());
    EXPECT_TRUE(manager.IsPreviouslyActive());
}

TEST_F(DailyChallengesManagerTest, TheCompletedListKeepsWhatItHeldAndOnlyGrows) {
    // The stored text ends each entry with a comma. The first entry is no number, and must survive
    // loading and saving unchanged.
    completed.Serialized_Load("not-a-seed,-749861758,");
    Enable();
    onDateChanged.Invoke(DateTime::FromCivil(2024, 3, 1));
    Frames(1);
    manager.StartChallenge();
    Accept();
    manager.CompleteChallenge();
    EXPECT_EQ(completed.Serialized_Save(), "not-a-seed,-749861758," + std::to_string(SeedOf(2024, 3, 1)) + ",");
    // Two of the three entries count: 15 March from the loaded text and 1 March just won. The
    // entry that is no seed is kept but not counted.
    EXPECT_EQ(manager.CountOfCompletedChallengesInMonth(DateTime::FromCivil(2024, 3, 1)), 2);
}

}  // namespace
}  // namespace tenfold
