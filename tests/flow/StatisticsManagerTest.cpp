/*
 * Plays games in miniature: a test sets the score, moves, time and undos, fires the completed,
 * lost or ready event, then reads the records, streak and counters that the manager updated. A win
 * is recorded one routine update after its event, while a loss or a start shows at once. Records
 * live in four variables chosen by the number of suits, and the fixture starts on two suits.
 */
#include "flow/StatisticsManager.h"

#include <gtest/gtest.h>

#include "FakeGameSession.h"

namespace tenfold {
namespace {

class StatisticsManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        mode.SetValue(GameModes::TwoSuits);
        statistics.OnEnable();
    }

    // The values are written before the event and left alone until the update, because the
    // recording happens in that update and not inside Invoke. Without the update the win would
    // still be missing when the test reads the records.
    void Win(int finalScore, int finalMoves, int seconds, int undos = 0) {
        score.SetValue(finalScore);
        moves.SetValue(finalMoves);
        time.SetValue(seconds);
        history.Edit().TotalUndosUsed = undos;
        onGameCompleted.Invoke();
        routines.Update(0.016f);
    }
    // Takes 1 to 4; the array starts at zero, so two suits read index 1. Other numbers would index
    // outside the array.
    const StatsData& Suit(int suits) const { return stats[static_cast<std::size_t>(suits - 1)]->Value(); }

    Dispatcher dispatcher;
    RoutineRunner routines;
    FakeGameSession session;
    FakeDailyChallenge daily;
    IntVariable score{dispatcher, "score"};
    IntVariable moves{dispatcher, "moves"};
    IntVariable time{dispatcher, "time"};
    IntVariable streak{dispatcher, "win_streak"};
    GameModeVariable mode{dispatcher, "game_mode", GameModes::OneSuit};
    MovesDataVariable history{dispatcher, "moves_data"};
    IntVariable played{dispatcher, "games_played"};
    IntVariable started{dispatcher, "games_started"};
    StatsVariable one{dispatcher, "stats_1"}, two{dispatcher, "stats_2"}, three{dispatcher, "stats_3"},
        four{dispatcher, "stats_4"};
    // The order matters: position n holds the record for n + 1 suits, both for Suit above and for
    // the manager, which is given this same array.
    std::array<StatsVariable*, 4> stats{&one, &two, &three, &four};
    SimpleEvent onGameCompleted;
    BoolEvent onGameLost;
    SimpleEvent onStatsReset;
    BoolEvent onGameReady;
    StatisticsManager statistics{{
        .scoreVariable = score,
        .movesVariable = moves,
        .timeVariable = time,
        .winStreakVariable = streak,
        .gameModeVariable = mode,
        .dailyChallengesManager = daily,
        .movesDataVariable = history,
        .gameManager = session,
        .totalGamesPlayedVariable = played,
        .totalGamesStartedVariable = started,
        .statsSuitVariables = stats,
        .onGameCompletedEvent = onGameCompleted,
        .onGameLostEvent = onGameLost,
        .onStatsResetEvent = onStatsReset,
        .onGameReadyToBeInitializedEvent = onGameReady,
        .routines = routines,
    }};
};

TEST_F(StatisticsManagerTest, WinsSetBestsFromTheFirstGameAndKeepTheBetterOnesAfter) {
    time.SetValue(600);
    moves.SetValue(150);
    // The score is still 0 for this first win, which makes it the case where a best score could
    // wrongly stick at zero.
    onGameCompleted.Invoke();
    EXPECT_EQ(Suit(2).GamesWon, 0) << "recorded one frame after the win";
    routines.Update(0.016f);
    EXPECT_EQ(Suit(2).GamesWon, 1);
    Win(900, 120, 700, 1);
    // Over the three wins the scores are 0, 900 and 500, the moves 150, 120 and 130, the times
    // 600, 700 and 400. The bests therefore come from different games: 900, 120 and 400.
    Win(500, 130, 400);
    const auto& two = Suit(2);
    EXPECT_EQ(two.GamesWon, 3);
    EXPECT_EQ(two.GamesWonWithoutUndo, 2) << "the win with an undo does not count";
    EXPECT_EQ(two.BestScore, 900) << "a first score of 0 never sticks as the best";
    EXPECT_EQ(two.FewestMoves, 120);
    EXPECT_EQ(two.ShortestTime, 400);
    EXPECT_EQ(two.BestWinStreak, 3);
    EXPECT_EQ(Suit(1).GamesWon, 0);
    EXPECT_EQ(played.Value(), 3);
}

TEST_F(StatisticsManagerTest, AnAbandonedGameCountsOnlyWithMovesAndThenBreaksTheStreak) {
    Win(100, 100, 100);
    Win(100, 100, 100);
    // The flag tells whether the game had moves. With false nothing is booked and the streak of 2
    // survives; with true the loss counts and the streak returns to 0.
    onGameLost.Invoke(false);
    EXPECT_EQ(Suit(2).GamesLost, 0);
    EXPECT_EQ(streak.Value(), 2);
    onGameLost.Invoke(true);
    EXPECT_EQ(Suit(2).GamesLost, 1);
    EXPECT_EQ(streak.Value(), 0);
    // Three wins in four games give 75%. The new streak is only 1, so the best of 2 stands.
    Win(100, 100, 100);
    EXPECT_EQ(Suit(2).BestWinStreak, 2);
    EXPECT_EQ(statistics.GetStatString(GameModes::TwoSuits, Stats::GamesWinRate), "75%");
}

TEST_F(StatisticsManagerTest, DailyChallengesCountAsOneSuitAndJourneysNeverCount) {
    // The mode says four suits throughout, so a win found under one suit can only come from the
    // daily challenge rule.
    mode.SetValue(GameModes::FourSuits);
    daily.active = true;
    Win(100, 90, 300);
    EXPECT_EQ(Suit(1).GamesWon, 1);
    EXPECT_EQ(Suit(4).GamesWon, 0);
    daily.active = false;
    // In a journey the win, the loss and the start are all ignored, so neither the record nor the
    // started counter moves.
    session.journey = true;
    Win(100, 90, 300);
    onGameLost.Invoke(true);
    onGameReady.Invoke(false);
    EXPECT_EQ(Suit(4).GamesWon + Suit(4).GamesLost, 0);
    EXPECT_EQ(started.Value(), 0);
}

TEST_F(StatisticsManagerTest, ResetClearsEveryTabButKeepsTheStreakAndCounters) {
    Win(1234, 99, 75);
    int resets = 0;
    const ScopedSubscription countingResets = onStatsReset.Subscribe([&] { ++resets; });
    statistics.Reset();
    EXPECT_EQ(resets, 1);
    // Only the two-suit tab has a win behind it; the others show that a tab without games also
    // reads as zeros, with no division by zero in the win rate.
    for (auto mode : {GameModes::OneSuit, GameModes::TwoSuits, GameModes::ThreeSuits, GameModes::FourSuits}) {
        EXPECT_EQ(statistics.GetStatString(mode, Stats::BestScore), "0");
        EXPECT_EQ(statistics.GetStatString(mode, Stats::GamesWinRate), "0%");
        EXPECT_EQ(statistics.GetStatString(mode, Stats::ShortestTime), "0:00");
    }
    // The cleared record has to stay marked as changed, or the old one would remain in storage.
    EXPECT_TRUE(two.IsDirty());
    EXPECT_EQ(streak.Value(), 1);
    EXPECT_EQ(played.Value(), 1);
}

TEST_F(StatisticsManagerTest, DisplayTextsOfTheCurrentGameIgnoreTheTab) {
    score.SetValue(420);
    moves.SetValue(37);
    time.SetValue(75);
    // The suits asked for differ from the fixture's mode on purpose: the current values come from
    // the live variables. 75 seconds read as 1:15.
    EXPECT_EQ(statistics.GetStatString(GameModes::FourSuits, Stats::CurrentScore), "420");
    EXPECT_EQ(statistics.GetStatString(GameModes::OneSuit, Stats::CurrentMoves), "37");
    EXPECT_EQ(statistics.GetStatString(GameModes::OneSuit, Stats::CurrentTime), "1:15");
    EXPECT_EQ(statistics.GetStatString(GameModes::OneSuit, Stats::Unknown), "");
}

TEST_F(StatisticsManagerTest, StartedGamesAreCountedOncePerDealAndSeededFromOlderStatistics) {
    onGameReady.Invoke(false);
    onGameReady.Invoke(true);
    EXPECT_EQ(started.Value(), 1) << "a restored game is not counted again";
    EXPECT_EQ(played.Value(), 1);

    // A started counter of 0 beside existing records stands for a save that has statistics but no
    // such counter yet. The next ready event fills it in: one win and one loss make 2, and the
    // restored game makes 3.
    started.SetValue(0);
    Win(1, 1, 1);
    onGameLost.Invoke(true);
    onGameReady.Invoke(true);
    EXPECT_EQ(started.Value(), 3) << "two finished games from before, plus the restored one";
    EXPECT_EQ(played.Value(), 3);
}

}  // namespace
}  // namespace tenfold
