/*
 * Checks which list the next seed is drawn from. A forced seed is tried on its own, then the
 * first-level list, the winnable lists and the general pool, each under the conditions that select
 * it. The lists hold ranges of numbers that do not overlap, so a drawn seed shows its source. Most
 * tests set a few variables and collect several draws. The rest fire the end-of-game events or
 * refill the pool.
 */
#include <set>

#include <gtest/gtest.h>

#include "rules/DifficultyManager.h"
#include "rules/StandaloneServices.h"

namespace tenfold::test {
namespace {

class FakeSession : public IGameSession {
public:
    bool journey = false;
    bool IsJourneyGame() const override { return journey; }
    void StopTimer() override {}
};

class DifficultyManagerTest : public ::testing::Test {
protected:
    DifficultyManagerTest() {
        // A fixed start makes the draws repeat from run to run. Ten even draws from three seeds
        // would otherwise miss one about one time in twenty.
        random.Seed(11);
        randomSeeds.SetDefaultValue(std::vector<std::int32_t>{900, 901, 902});
        // The two-suit list gets no values on purpose; the fallback test needs one that exists but
        // is empty.
        oneSuit.SetDefaultValue(std::vector<std::int32_t>{10, 11, 12});
        quickFive.SetDefaultValue(std::vector<std::int32_t>{55});
        manager.OnEnable();
    }

    // Several draws, to see which list a choice comes from.
    std::set<int> Draws(int count) {
        std::set<int> seeds;
        for (int i = 0; i < count; ++i) {
            seeds.insert(manager.GetSeed());
        }
        return seeds;
    }

    Dispatcher dispatcher;
    RandomSource random;
    FakeSession session;
    NoJourney journey;
    GameSeedsVariable randomSeeds{dispatcher, "random_seeds"};
    GameSeedsVariable oneSuit{dispatcher, "winnable_1"};
    GameSeedsVariable twoSuits{dispatcher, "winnable_2"};
    GameSeedsVariable quickFive{dispatcher, "winnable_quick_5"};
    GameModeVariable gameMode{dispatcher, "game_mode", GameModes::OneSuit};
    IntArrayVariable played{dispatcher, "played_seeds"};
    IntVariable forceSeed{dispatcher, "force_seed", 0};
    IntVariable seed{dispatcher, "seed", 0};
    // Starts at 5 to keep the first-level list out of play until a test lowers it.
    IntVariable started{dispatcher, "games_started", 5};
    IntVariable gamesPlayed{dispatcher, "games_played", 0};
    IntArrayVariable firstLevels{dispatcher, "first_levels"};
    SimpleEvent onGameCompleted;
    BoolEvent onGameLost;
    // Declared after everything it refers to, so it is built last and destroyed first.
    DifficultyManager manager{DifficultyManager::Refs{
        .gameManager = session,
        .journeysGameplayLogic = journey,
        .randomSeedsVariable = randomSeeds,
        .winnableSeedsVariables = {&oneSuit, &twoSuits, nullptr, nullptr},
        .winnableSeedsQuickGameVariables = {{5, &quickFive}},
        .gameModeVariable = gameMode,
        .playedSeedsVariable = played,
        .forceSeedVariable = forceSeed,
        .seedVariable = seed,
        .totalGamesStartedVariable = started,
        .totalGamesPlayedVariable = gamesPlayed,
        .forceFirstLevelConfig = firstLevels,
        .onGameCompletedEvent = onGameCompleted,
        .onGameLostEvent = onGameLost,
        .random = random,
    }};
};

TEST_F(DifficultyManagerTest, ForcedSeedIsUsedOnceAndOnlyWhenPositive) {
    forceSeed.SetValue(4242);
    EXPECT_EQ(manager.GetSeed(), 4242);
    EXPECT_EQ(seed.Value(), 4242);
    // Zero means nothing is forced, so clearing it limits the override to one game.
    EXPECT_EQ(forceSeed.Value(), 0);
    forceSeed.SetValue(-3);
    EXPECT_NE(manager.GetSeed(), -3);
}

TEST_F(DifficultyManagerTest, FirstOneSuitGamesFollowTheFirstLevelList) {
    firstLevels.SetValue({71, 72});
    // Counts from 1: game 1 takes the first entry, game 2 the second, and game 3 is past the end
    // of the list and gets a winnable seed.
    started.SetValue(1);
    EXPECT_EQ(manager.GetSeed(), 71);
    started.SetValue(2);
    EXPECT_EQ(manager.GetSeed(), 72);
    started.SetValue(3);
    EXPECT_TRUE(oneSuit.Contains(manager.GetSeed()));
    started.SetValue(1);
    // The list applies to one-suit games only. With two suits the game is still number 1, but the
    // draw goes on to the pool.
    gameMode.SetValue(GameModes::TwoSuits);
    EXPECT_EQ(Draws(10), std::set<int>({900, 901, 902}));
}

TEST_F(DifficultyManagerTest, WinnablePhaseSkipsPlayedSeedsThenFallsToThePool) {
    played.SetValue({10, 12});
    EXPECT_EQ(Draws(10), std::set<int>({11}));
    // The last draw left 11 in the seed variable, and finishing the game marks that seed as
    // played. With 10 and 12 already used, the winnable list is exhausted.
    onGameCompleted.Invoke();
    EXPECT_TRUE(played.Contains(11));
    EXPECT_EQ(Draws(10), std::set<int>({900, 901, 902}));
}

TEST_F(DifficultyManagerTest, AfterThirtyGamesThePoolDeals) {
    // The limit is inclusive: 30 games played still gives a winnable seed, 31 does not.
    gamesPlayed.SetValue(30);
    EXPECT_TRUE(oneSuit.Contains(manager.GetSeed()));
    gamesPlayed.SetValue(31);
    EXPECT_EQ(Draws(20), std::set<int>({900, 901, 902}));
}

TEST_F(DifficultyManagerTest, JourneysDealWinnableSeedsEvenWhenPlayed) {
    session.journey = true;
    // Each setting here would send an ordinary game elsewhere: too many games, a first-level entry
    // and a fully played list. A journey ignores all three.
    gamesPlayed.SetValue(200);
    firstLevels.SetValue({71});
    started.SetValue(1);
    played.SetValue({10, 11, 12});
    EXPECT_EQ(Draws(20), std::set<int>({10, 11, 12}));
    journey.quickGameValues = 5;
    EXPECT_EQ(Draws(5), std::set<int>({55}));
    // No quick list is registered for 6, so the list for the number of suits is used.
    journey.quickGameValues = 6;
    EXPECT_EQ(Draws(20), std::set<int>({10, 11, 12}));
}

TEST_F(DifficultyManagerTest, MissingOrEmptyListsFallBackToThePool) {
    // Three suits have a null entry instead of a list, while two suits, tried next, have an empty
    // one; both must lead to the pool.
    gameMode.SetValue(GameModes::ThreeSuits);
    EXPECT_EQ(Draws(10), std::set<int>({900, 901, 902}));
    session.journey = true;
    gameMode.SetValue(GameModes::TwoSuits);
    EXPECT_EQ(Draws(10), std::set<int>({900, 901, 902}));
    randomSeeds.SetDefaultValue(std::vector<std::int32_t>{});
    // With the pool empty as well, a positive seed is still made up.
    EXPECT_GE(manager.GetSeed(), 1);
}

TEST_F(DifficultyManagerTest, OnlyAnAbandonedGameWithMovesCountsAsPlayed) {
    seed.SetValue(77);
    // The flag tells whether moves were made; without them the seed stays available.
    onGameLost.Invoke(false);
    EXPECT_FALSE(played.Contains(77));
    onGameLost.Invoke(true);
    EXPECT_TRUE(played.Contains(77));
}

TEST_F(DifficultyManagerTest, FillRandomSeedsDrawsDistinctSeedsIntoThePoolDefault) {
    // Both ends of the range count, so 50 different seeds are taken from 60 candidates. They go to
    // the shared pool whichever mode is passed.
    manager.FillRandomSeeds(GameModes::FourSuits, 50, 1, 60);
    const auto& pool = randomSeeds.Value();
    ASSERT_EQ(pool.size(), 50u);
    EXPECT_EQ(std::set<int>(pool.begin(), pool.end()).size(), 50u);
    for (int value : pool) {
        EXPECT_TRUE(value >= 1 && value <= 60);
    }
    EXPECT_EQ(randomSeeds.DefaultValue(), pool);
    // A range of one value cannot give ten different seeds. The call must still finish and return
    // the full count.
    manager.FillRandomSeeds(GameModes::OneSuit, 10, 5, 5);
    EXPECT_EQ(randomSeeds.Value().size(), 10u);
}

}  // namespace
}  // namespace tenfold::test
