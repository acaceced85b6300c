#include <gtest/gtest.h>

#include "GameOverFixture.h"

namespace tenfold::gameover_test {
namespace {

// One ending of a game and what its ceremony must do, in order.
struct Ending {
    // Becomes the last part of the test's name, so it may hold only letters, digits and
    // underscores.
    const char* name;
    bool journey = false;
    bool journeyWon = false;
    bool jigsaw = false;
    bool dailyChallenge = false;
    bool adsOn = true;
    bool rewardedReady = true;
    // Experience the game leaves the player short of the next level by.
    int xpShortOfLevel = 50;
    bool starChestFills = false;
    bool goalsToCollect = false;
    std::vector<std::string> calls;
    std::vector<std::string> buttons;
    int xpAdded = 0;
    int coinsAdded = 0;
    // Also decides the losing text, which must be shown exactly when this is false.
    bool crownAndWinText = true;
};

class GameOverCeremonyTest : public GameOverFixture, public ::testing::WithParamInterface<Ending> {};

TEST_P(GameOverCeremonyTest, RunsItsStepsInOrderOnceAndLeavesTheButtonsOfItsKindOfGame) {
    const Ending& ending = GetParam();
    journeys.journey = ending.journey;
    journeys.won = ending.journeyWon;
    jigsaw.mode = ending.jigsaw;
    daily.active = ending.dailyChallenge;
    dailyCondition.on = ending.dailyChallenge;
    ads.adsOn = ending.adsOn;
    ads.rewardedReady = ending.rewardedReady;
    // Counted back from the target, so the distance is fixed whatever the target is: 30 short with
    // a reward of 40 passes the level, 50 short with 20 does not.
    xpCurrent.SetValue(xpTarget.Value() - ending.xpShortOfLevel);
    starChestLevelReached = ending.starChestFills;
    goalsToCollect = ending.goalsToCollect;
    // The experience arrives in three reports; it is added on the first alone.
    xpFlight.reports = {0.2f, 0.5f, 0.9f};
    const int xpBefore = xp.TotalXP();
    const int coinsBefore = coins.Value();

    Open();
    ASSERT_TRUE(RunUntil([&] { return ceremony->Step() > UI_GameOver_AnimationsHandler::LastStep; }))
        << "stuck at step " << ceremony->Step();
    // One more second of frames, in which a step that ran again would show in the calls and totals
    // below.
    Step(30);

    EXPECT_EQ(calls, ending.calls);
    EXPECT_EQ(ShownButtons(), ending.buttons);
    // The flight calls back four times, its three reports and then a closing 1.0, so a reward of
    // 20 added on each would show as 80.
    EXPECT_EQ(xp.TotalXP() - xpBefore, ending.xpAdded);
    EXPECT_EQ(coins.Value() - coinsBefore, ending.coinsAdded);
    EXPECT_EQ(popup->CrownArea().ActiveInHierarchy(), ending.crownAndWinText);
    EXPECT_EQ(popup->WinText().ActiveInHierarchy(), ending.crownAndWinText);
    EXPECT_EQ(popup->LoseText().ActiveInHierarchy(), !ending.crownAndWinText);
    EXPECT_TRUE(game.claimed);
    EXPECT_FALSE(ceremony->IsProcessing());
    EXPECT_EQ(ui.CurrentState(), &popup->State()) << "the header bar that came up with the experience has gone";
    for (int step = 1; step <= UI_GameOver_AnimationsHandler::LastStep; ++step) {
        // A step has no entry, or -1, when no frame ended on it, and is then passed over. Where
        // one did, the lock must be held up to step 9 and free from step 10 on.
        const int locked = lockedAtStep.size() > std::size_t(step) ? lockedAtStep[std::size_t(step)] : -1;
        if (locked >= 0) {
            EXPECT_EQ(locked == 1, step < 10) << "the screen lock at step " << step;
        }
    }
    EXPECT_EQ(popup->Root().Group()->alpha, 1.0f);
    EXPECT_EQ(popup->AnimatedViews().buttonsArea.Group()->alpha, 1.0f) << "the buttons are revealed";
}

INSTANTIATE_TEST_SUITE_P(
    Endings, GameOverCeremonyTest,
    ::testing::Values(
        Ending{.name = "WonRegularGameWithAnAdReady",
               .calls = {"chest:reload", "ad:game_won", "header_bar", "chest:reload_if_filled", "chest:fill",
                         "coins:game_overx1", "journey:new_event?"},
               .buttons = {"NewGame", "MultiplyCoins"},
               .xpAdded = 20,
               .coinsAdded = 20},
        Ending{.name = "WonDailyChallengeReachingANewLevelWithTheChestFilledAndGoalsToCollect",
               .dailyChallenge = true,
               .rewardedReady = false,
               .xpShortOfLevel = 30,
               .starChestFills = true,
               .goalsToCollect = true,
               .calls = {"chest:reload", "ad:game_won", "header_bar", "new_level:New level! You have reached level 2.",
                         "daily_screen", "chest:reload_if_filled", "chest:open", "chest:reload", "goals",
                         "coins:game_overx1", "journey:new_event?"},
               .buttons = {"NewGame"},
               .xpAdded = 40,
               .coinsAdded = 20},
        Ending{.name = "FailedJourneyLevel",
               .journey = true,
               .calls = {"chest:reload", "ad:game_failed", "journey:new_event?"},
               .buttons = {"ReplayJourney", "JourneyMap"},
               .crownAndWinText = false},
        Ending{.name = "WonJourneyLevel",
               .journey = true,
               .journeyWon = true,
               .calls = {"chest:reload", "ad:game_won", "header_bar", "chest:reload_if_filled", "chest:fill",
                         "coins:game_overx1", "journey:new_event?"},
               .buttons = {"ContinueJourney", "JourneyMap", "MultiplyCoins"},
               .xpAdded = 15,
               .coinsAdded = 20},
        Ending{.name = "WonJigsawGame",
               .jigsaw = true,
               .calls = {"chest:reload", "ad:game_won", "header_bar", "chest:reload_if_filled", "chest:fill",
                         "coins:game_overx1", "journey:new_event?"},
               .buttons = {"ContinueJigsaw", "MultiplyCoins"},
               .xpAdded = 20,
               .coinsAdded = 20},
        Ending{.name = "WonWithAdsOff",
               .adsOn = false,
               .calls = {"chest:reload", "ad:game_won", "header_bar", "chest:reload_if_filled", "chest:fill",
                         "coins:game_overx1", "journey:new_event?"},
               .buttons = {"NewGame"},
               .xpAdded = 20,
               .coinsAdded = 20}),
    [](const ::testing::TestParamInfo<Ending>& info) { return std::string(info.param.name); });

TEST_F(GameOverFixture, ReopenedAfterItsCeremonyTheScreenShowsItsEndAtOnceAndGrantsNothingTwice) {
    Open();
    ASSERT_TRUE(RunUntil([&] { return ceremony->Step() > UI_GameOver_AnimationsHandler::LastStep; }));
    const int coinsAfter = coins.Value();
    const int xpAfter = xp.TotalXP();
    auto callsAfter = calls;
    ui.OnBack();
    Step(30);
    ASSERT_FALSE(popup->IsShown());

    // Activated directly and not through Open(), which would take the game_over lock that the last
    // check needs to be free.
    popup->State().Activate();
    Step();
    EXPECT_GT(ceremony->Step(), UI_GameOver_AnimationsHandler::LastStep) << "no ceremony again";
    EXPECT_EQ(popup->AnimatedViews().buttonsArea.Group()->alpha, 1.0f);
    EXPECT_EQ(popup->AnimatedViews().mainArea.AnchoredPosition(), Popup_GameOver::MainAreaTop);
    EXPECT_EQ(popup->AnimatedViews().ribbon.LocalScale(), (Vector2{1.0f, 1.0f}));
    // Four more seconds, in which a second grant would show in the totals.
    Step(120);
    EXPECT_EQ(coins.Value(), coinsAfter);
    EXPECT_EQ(xp.TotalXP(), xpAfter);
    callsAfter.push_back("chest:show_current");
    EXPECT_EQ(calls, callsAfter) << "only the stars shown again, as they are";
    EXPECT_FALSE(screenLock.IsLockedBy("game_over"));
}

TEST_F(GameOverFixture, TheDoublingPaysTwiceTheAmountOnTopOfTheCoinsAlreadyInAndLeadsOn) {
    coinsEarned.SetValue(20);
    const int start = coins.Value();
    Open();
    ASSERT_TRUE(RunUntil([&] { return ceremony->Step() > UI_GameOver_AnimationsHandler::LastStep; }));
    EXPECT_EQ(coins.Value() - start, 20);
    ASSERT_EQ(sourceEvents.size(), 1u);
    // The extra parentheses keep the commas of the pair from splitting the macro's arguments.
    EXPECT_EQ(sourceEvents[0], (std::pair<std::string, int>{"game_over", 20}));

    // The doubled reward arrives in two parts, half and then the whole. The counter has to rise
    // from the balance that already holds the first 20, giving 20 + 40 = 60; rising from the
    // balance before it would leave 40.
    coinsFlight.reports = {0.5f};
    Tap(popup->MultiplyCoinsButton());
    Step(30);
    EXPECT_EQ(coins.Value() - start, 20 + 40) << "the doubled reward is paid on top of the coins already in";
    ASSERT_EQ(sourceEvents.size(), 2u);
    EXPECT_EQ(sourceEvents[1], (std::pair<std::string, int>{"game_over", 40}));
    EXPECT_EQ(calls.back(), "coins:game_overx2") << "reported as multiplied";
    EXPECT_EQ(game.newGames, 1) << "on to the next deal, as its button would";
    EXPECT_NE(std::find(calls.begin(), calls.end(), "rewarded:multiply_reward"), calls.end());
}

TEST_F(GameOverFixture, TheCounterRisesWithTheCoinsInFlightRoundingHalvesToTheEvenNumber) {
    // 2.5, 7.5 and 12.5 coins have arrived: the counter shows 2, 8, 12, then the whole 20.
    coinsEarned.SetValue(20);
    coinsFlight.reports = {0.125f, 0.375f, 0.625f};
    std::vector<int> seen;
    // Looks at the counter after each report.
    struct Watch : UI_RewardCollectionBase {
        ScriptedFlight* flight;
        Resource* coins;
        std::vector<int>* seen;
        int start;
        // Passes the report on first and reads the counter afterwards, so seen holds what each
        // report made of it. The last entry, 20, comes from the closing 1.0 that the flight sends
        // after its completion.
        void OnCollected(Vector2 at, std::function<void()> done, std::function<void(float)> progress) override {
            flight->OnCollected(at, std::move(done), [this, progress](float p) {
                progress(p);
                seen->push_back(coins->Value() - start);
            });
        }
    } watch;
    watch.flight = &coinsFlight;
    watch.coins = &coins;
    watch.seen = &seen;
    watch.start = coins.Value();
    // Stands in front of coinsFlight and forwards to it. It must be in place before Open(), as the
    // ceremony pays the coins on its way to the last step.
    gameOverCoins.Reward().rewardCollectionBase = &watch;
    Open();
    ASSERT_TRUE(RunUntil([&] { return ceremony->Step() > UI_GameOver_AnimationsHandler::LastStep; }));
    EXPECT_EQ(seen, (std::vector<int>{2, 8, 12, 20}));
}

TEST_F(GameOverFixture, ARefusedDoublingGrantsNothingAndOffersItAgain) {
    Open();
    ASSERT_TRUE(RunUntil([&] { return ceremony->Step() > UI_GameOver_AnimationsHandler::LastStep; }));
    const int coinsAfter = coins.Value();
    // The advert is ready and is asked for, but answers that no reward was earned; that must leave
    // the coins, the button and the deal as they were.
    ads.rewardedCompletes = false;
    Tap(popup->MultiplyCoinsButton());
    EXPECT_EQ(coins.Value(), coinsAfter);
    EXPECT_TRUE(popup->MultiplyCoinsButton().ActiveInHierarchy());
    EXPECT_EQ(game.newGames, 0);
}

TEST_F(GameOverFixture, TheButtonsTakeNoTapUntilTheCeremonyRevealsThemAndThenLeadOn) {
    Open();
    ASSERT_TRUE(RunUntil([&] { return ceremony->Step() >= 3; }));
    Tap(popup->NewGameButton());
    EXPECT_EQ(game.newGames, 0) << "hidden buttons are not pressed";
    ASSERT_TRUE(RunUntil([&] { return ceremony->Step() > UI_GameOver_AnimationsHandler::LastStep; }));
    // The same tap on the same button, now after the last step. A count of exactly 1 shows that
    // the early tap was dropped and not saved for later.
    Tap(popup->NewGameButton());
    EXPECT_EQ(game.newGames, 1);
}

TEST_F(GameOverFixture, AJourneyLevelGoesOnToItsMapWhenTheNextLevelNeedsAKeyAndStraightToTheLevelOtherwise) {
    journeys.journey = true;
    journeys.won = true;
    Open();
    ASSERT_TRUE(RunUntil([&] { return ceremony->Step() > UI_GameOver_AnimationsHandler::LastStep; }));
    journeys.levelHasKey = true;
    Tap(popup->ContinueJourneyButton());
    EXPECT_EQ(calls.back(), "journey:map");
    journeys.levelHasKey = false;
    Tap(popup->ContinueJourneyButton());
    EXPECT_EQ(calls.back(), "journey:start_level");
    Tap(popup->BackToJourneyMapButton());
    EXPECT_EQ(calls.back(), "journey:map");
}

TEST_F(GameOverFixture, TheStatsPairsShowTheGameBesideTheBestsOfItsNumberOfSuits) {
    // The bests for two suits, of which the first three are shown: score, moves and time in
    // seconds. 240 seconds read 4:00, and the fixture's time of 185 is 3 x 60 + 5, shown as 3:05.
    two.Edit() = StatsData{3100, 98, 240, 4, 1, 2, 5};
    mode.SetValue(GameModes::TwoSuits);
    Open();
    const auto& stats = popup->Stats();
    ASSERT_EQ(stats.size(), 3u);
    EXPECT_EQ(stats[0]->CurrentText().GetText(), "2400");
    EXPECT_EQ(stats[0]->BestText().GetText(), "3100");
    EXPECT_EQ(stats[1]->CurrentText().GetText(), "150");
    EXPECT_EQ(stats[1]->BestText().GetText(), "98");
    EXPECT_EQ(stats[2]->CurrentText().GetText(), "3:05");
    EXPECT_EQ(stats[2]->BestText().GetText(), "4:00");
}

TEST_F(GameOverFixture, CoinsBelowZeroFromABadConfigurationAreNoneAndSaySo) {
    coinsEarned.SetValue(-50);
    const int start = coins.Value();
    Open();
    ASSERT_TRUE(RunUntil([&] { return ceremony->Step() > UI_GameOver_AnimationsHandler::LastStep; }));
    // The -50 counts as 0, so nothing is taken from the coins the player already has.
    EXPECT_EQ(coins.Value(), start);
    EXPECT_EQ(popup->CoinsText().GetText(), "x0");
}

}  // namespace
}  // namespace tenfold::gameover_test
