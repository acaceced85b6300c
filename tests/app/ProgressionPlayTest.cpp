/*
 * Plays whole deals to a win by their hints and checks what the win brings: experience, level,
 * star and chest, or a challenge marked won. The fixture has a board in play before each test body
 * runs, with the game's clock set to one fixed day. One test reads the results straight off the
 * game, one starts the challenge by a direct call, and one goes in through the day list and
 * returns to it after the win. Expected experience comes from the moves and time the won game
 * ended with, so it is worked out before another deal begins.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>

#include "GameSessionTest.h"

namespace tenfold {
namespace {

// Wins played by hand through the real input path, and what they bring: XP into the level, a star, the day's
// challenge marked won.
class ProgressionPlayTest : public GameSessionTest {
protected:
    ProgressionPlayTest() : GameSessionTest("progression") {
        StartAndWaitForBoard(Options());
        // The clock is reached through the app, so it can be set only after the start above. The
        // day matches the dates the tests look up.
        driver->App().CalendarClock().Set(DateTime::FromCivil(2024, 3, 15, 12, 0));
    }

    // The deal won by its hints played by hand, then the game-over ceremony watched.
    void WinByHints() {
        PlayTheHintsByHand();
        // A failed assertion returns from this helper alone: with any other count the ceremony is
        // not watched, yet the calling test runs on to its own checks.
        ASSERT_EQ(Game().Cards().GetCountOfCardsInFoundation(), 104);
        // The win animation plays first, then the game-over ceremony flies the win's experience in.
        WatchGameOverCeremony();
    }
    // The shipped prices of a first win of the day: its base rule and the two limits.
    int FirstWinXp(bool daily) {
        const int moves = Game().Flow().Moves().Value();
        const int seconds = Game().Flow().Time().Value();
        // Both limits are inclusive and each adds 10 on its own. A plain win in 300 seconds and
        // 151 moves gives 50 + 10 + 0 = 60, a daily one 40 + 10 + 0 = 50. Totals run from 50 to
        // 70, or from 40 to 60 for a daily win.
        return (daily ? 40 : 50) + (seconds <= 300 ? 10 : 0) + (moves <= 150 ? 10 : 0);
    }
    ProgressionComposition& Progression() { return Game().Progression(); }
    // Asks the live value tracked under this key for its serialised form. An unknown key gives a
    // text that matches no seed, so the comparison fails with a readable reason.
    std::string StoredText(const std::string& key) {
        for (IStoredValue* value : driver->App().Storage().Tracked()) {
            if (value->Key() == key) {
                return value->Serialized_Save();
            }
        }
        return "(not stored)";
    }
};

TEST_F(ProgressionPlayTest, AWonDealBringsItsXpIntoTheLevelAndAStar) {
    EXPECT_EQ(Progression().Xp().DisplayLevel(), 1);
    EXPECT_EQ(Progression().Xp().LevelTargetXp(), 60);
    WinByHints();
    ASSERT_EQ(driver->App().UI().CurrentState(), &Game().GameOver().PopupState());
    const int won = FirstWinXp(false);
    EXPECT_EQ(Progression().Xp().TotalXP(), won);
    // The first level needs 60, so one limit met is enough: 50 + 10 reaches level 2, while a win
    // past both limits stays at 50 and level 1. The check follows how the deal was really played.
    EXPECT_EQ(Progression().Xp().DisplayLevel(), won >= 60 ? 2 : 1);
    EXPECT_EQ(Progression().Xp().IsNewLevelReached(), won >= 60);
    EXPECT_EQ(Progression().PlayerLevel().Value(), Progression().Xp().DisplayLevel());
    EXPECT_EQ(Progression().Stars().StarsCount(), 1);
    EXPECT_EQ(Progression().Stars().LevelTargetStars(), 3);

    // The first chest as the shipped configuration fills it: 100 coins, topped up from the pool.
    ResourceRewards given;
    // No frame is stepped before the checks, so the rewards have to arrive within the call below.
    // `given` is declared before the subscription and so outlives the callback that writes to it.
    const auto listening = Progression().StarChestRewardsGiven().Subscribe(
        [&given](const ResourceRewards& resources, const std::vector<ThemeReward>&) { given = resources; });
    Progression().Rewards().GiveStarChestReward();
    ASSERT_FALSE(given.empty());
    EXPECT_EQ(given[0]->resourceItem, &driver->App().PlayerInventory().Coins());
    EXPECT_EQ(given[0]->amount, 100);
}

TEST_F(ProgressionPlayTest, TodaysChallengeDealsTheDaysOneSuitDealAndIsMarkedWon) {
    // No frame has been stepped since the constructor moved the clock, so the test announces the
    // new date itself before it starts the challenge.
    Progression().DateChanged().Invoke(DateTime::FromCivil(2024, 3, 15));
    Progression().DailyChallenges().StartChallenge();
    driver->Step(30);
    ASSERT_EQ(driver->App().UI().CurrentState()->Name(), "Popup_Information") << "the deal in play is given up first";
    driver->Tap(driver->PointOf(driver->App().InformationPopupView().AcceptButtons()[0]->ThisButton()));
    SitOutInterstitial();
    driver->Step(120);
    EXPECT_TRUE(Progression().DailyChallenges().IsActive());
    EXPECT_EQ(Game().Flow().GameType().Value(), GameTypes::DailyChallenge);
    EXPECT_EQ(StoredText("seed"), "-749861758") << "the deal is shuffled by the day's seed";
    for (const Card* card : Game().Cards().GetCardsOnBoard()) {
        EXPECT_EQ(card->Suit(), CardSuit::Spade) << "a daily challenge is one suit";
    }

    WinByHints();
    // A won challenge is looked up by its seed, the same number the deal was stored with, while
    // the month's count takes a date in that month.
    EXPECT_TRUE(Progression().DailyChallenges().IsChallengeCompleted(-749861758));
    EXPECT_EQ(Progression().DailyChallenges().CountOfCompletedChallengesInMonth(DateTime::FromCivil(2024, 3, 1)), 1);
    EXPECT_EQ(Progression().Xp().TotalXP(), FirstWinXp(true));
}

TEST_F(ProgressionPlayTest, TodayFromTheBoardsDailyButtonPlaysIsReportedAsTheChallengeAndIsThenMarkedWon) {
    // The level is raised first because this test goes in by the board's button, not by a direct
    // call.
    Progression().Xp().SetLevel(Progression().DailyChallenges().UnlockLevel());
    driver->Step(2);
    UIButton_DailyChallenge& daily = Game().ProgressionViews().DailyChallengeButton();
    Popup_DailyChallengeDays& days = Game().ProgressionViews().DailyChallengeDays();
    driver->Tap(driver->PointOf(daily.ThisButton()));
    driver->Step(30);
    ASSERT_EQ(driver->App().UI().CurrentState(), &days.State());
    EXPECT_FALSE(days.IsMarkedCompleted(DateTime::FromCivil(2024, 3, 15)));
    driver->Tap(driver->PointOf(days.PlayButton()));
    driver->Step(30);
    ASSERT_EQ(driver->App().UI().CurrentState()->Name(), "Popup_Information") << "the deal in play is given up first";
    driver->Tap(driver->PointOf(driver->App().InformationPopupView().AcceptButtons()[0]->ThisButton()));
    SitOutInterstitial();
    driver->Step(120);
    ASSERT_TRUE(Progression().DailyChallenges().IsActive());
    EXPECT_EQ(StoredText("seed"), "-749861758");
    driver->Step(2);
    std::ifstream reports(folder / AnalyticsSink::FileName);
    std::string line, lastStart;
    // Each match replaces the one before, so the latest start is judged, not that of an earlier
    // deal. If nothing matches, the line stays empty and the three searches below fail.
    while (std::getline(reports, line)) {
        if (line.find("\"name\":\"level_start\"") != std::string::npos) {
            lastStart = line;
        }
    }
    EXPECT_NE(lastStart.find("[\"mode\",\"text\",\"DailyChallenge\"]"), std::string::npos) << lastStart;
    EXPECT_NE(lastStart.find("[\"seed\",\"int\",-749861758]"), std::string::npos) << lastStart;
    EXPECT_NE(lastStart.find("[\"suits\",\"int\",1]"), std::string::npos) << lastStart;

    WinByHints();
    EXPECT_TRUE(Progression().DailyChallenges().IsChallengeCompleted(-749861758));
    StartNextGameFromGameOver();
    SitOutAnyInterstitial();
    // The loop ends at rest or after 600 frames, so the assertion after it has to tell whether the
    // board is really in front.
    for (int frame = 0; frame < 600 && !BoardAtRest(); ++frame) {
        driver->Step();
    }
    ASSERT_EQ(driver->App().UI().CurrentState(), &driver->App().GameState());
    // The lock's overlay over the board lets taps through again a little after the deal has landed.
    for (int frame = 0; frame < 600 && driver->App().MainScene().Pick(driver->PointOf(daily.ThisButton())) !=
                                           &daily.ThisButton();
         ++frame) {
        driver->Step();
    }
    driver->Tap(driver->PointOf(daily.ThisButton()));
    driver->Step(30);
    ASSERT_EQ(driver->App().UI().CurrentState(), &days.State());
    EXPECT_TRUE(days.IsMarkedCompleted(DateTime::FromCivil(2024, 3, 15))) << "today is marked won";
    EXPECT_EQ(days.PlayCaption().GetText(), "REPLAY");
}

}  // namespace
}  // namespace tenfold
