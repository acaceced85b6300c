/*
 * Checks the share of automatic plays that a finished game beats, the plays themselves and how the
 * share is written out. BeatenShare is fed hand-made plays, so its results can be worked out on
 * paper, while Play runs for real and is held to limits, repeatability and variety instead of
 * fixed results.
 */
#include "shell/gameover/AutomaticPlayers.h"

#include <gtest/gtest.h>

#include "shell/gameover/UIText_PercentOfPlayers.h"

namespace tenfold {
namespace {

TEST(AutomaticPlayersTest, AGameBeatsThePlaysNotWonAndThoseWonInMoreMovesAndAGameNotWonBeatsNone) {
    // Four plays make each beaten one worth 25. A game won in 260 moves beats the 300 and the lost
    // play, which is 50; one won in 240 beats the 300, the 250 and the lost play but only ties the
    // 240, which gives 75.
    const std::vector<AutomaticPlay> plays = {{true, 300}, {true, 250}, {false, 900}, {true, 240}};
    const struct {
        const char* name;
        bool won;
        int moves;
        float share;
    } cases[] = {
        {"fewer moves than all", true, 200, 100.0f},
        {"as many moves as the best play is no better", true, 240, 75.0f},
        {"between", true, 260, 50.0f},
        {"more moves than every won play", true, 400, 25.0f},
        {"not won", false, 100, 0.0f},
    };
    for (const auto& game : cases) {
        EXPECT_FLOAT_EQ(AutomaticPlayers::BeatenShare(plays, game.won, game.moves), game.share) << game.name;
    }
    // With no plays there is no count to divide by, so the share must come out as 0.
    EXPECT_FLOAT_EQ(AutomaticPlayers::BeatenShare({}, true, 100), 0.0f) << "no plays, no claim";
}

TEST(AutomaticPlayersTest, TwentyPlayersMeetEachDealTheSameWayAndDoNotAllPlayAlike) {
    const auto plays = AutomaticPlayers::Play(24, GameModes::OneSuit);
    ASSERT_EQ(plays.size(), std::size_t(AutomaticPlayers::PlayerCount));
    const auto again = AutomaticPlayers::Play(24, GameModes::OneSuit);
    for (std::size_t i = 0; i < plays.size(); ++i) {
        EXPECT_EQ(plays[i].won, again[i].won) << "player " << i;
        EXPECT_EQ(plays[i].moves, again[i].moves) << "player " << i;
        EXPECT_GT(plays[i].moves, 0) << "player " << i;
        EXPECT_LE(plays[i].moves, AutomaticPlayers::MaxMoves) << "player " << i;
    }
    bool differ = false;
    for (const AutomaticPlay& play : plays) {
        // One play that departs from the first in result or in moves is enough.
        differ |= play.won != plays.front().won || play.moves != plays.front().moves;
    }
    EXPECT_TRUE(differ) << "the players are not all the same player";
}

TEST(AutomaticPlayersTest, TheShareShowsWithOneDecimalInTheLanguagesMark) {
    EXPECT_EQ(UIText_PercentOfPlayers::FormatPercent(85.0f, "en"), "85.0");
    EXPECT_EQ(UIText_PercentOfPlayers::FormatPercent(37.5f, "de"), "37,5");
    EXPECT_EQ(UIText_PercentOfPlayers::FormatPercent(100.0f, "fr"), "100,0");
}

}  // namespace
}  // namespace tenfold
