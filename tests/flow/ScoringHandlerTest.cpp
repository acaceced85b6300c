/*
 * Drives a scoring handler through its events alone and reads the outcome from the score variable.
 * The fixture joins variables and events to a fake session, and SetUp enables the handler before
 * each test, so a test sets its inputs, invokes an event and compares the score. The remote source
 * holds no values, which leaves the four amounts at the defaults given here.
 */
#include "flow/ScoringHandler.h"

#include <gtest/gtest.h>

#include <map>

#include "FakeGameSession.h"

namespace tenfold {
namespace {

// Each lookup answers nullopt, so no amount can be replaced by remote text and the expected scores
// can be worked out from the fixture alone.
struct NoRemoteConfig : IRemoteConfigSource {
    std::optional<std::string> GetValue(const std::string&) const override { return std::nullopt; }
    BoolEvent& OnFetch() override { return fetched; }
    BoolEvent fetched;
};

class ScoringHandlerTest : public ::testing::Test {
protected:
    void SetUp() override { scoring.OnEnable(); }

    // The locations are those of the undo itself, not of the move it reverses: a completed run
    // that comes back travels from Foundation to Board. The ids are just 0 to cards - 1, since the
    // cases differ only in how many cards there are.
    Move Undo(MoveType type, CardLocation from, CardLocation to, int cards, bool openedCard) {
        CardIdList ids;
        for (int i = 0; i < cards; ++i) {
            ids.push_back(i);
        }
        Move move(type, ids, from, to, 0, 1, 0, openedCard);
        move.IsUndo = true;
        return move;
    }

    Dispatcher dispatcher;
    NoRemoteConfig remote;
    FakeGameSession session;
    IntVariable score{dispatcher, "score", 0};
    IntVariable time{dispatcher, "time", 0};
    MoveEvent onMoveCompleted;
    SimpleEvent onGameCompleted;
    ScoreEvent onScoreEarned;
    IntVariable_Configurable reveal{remote, dispatcher, "card_reveal_score", 5};
    IntVariable_Configurable complete{remote, dispatcher, "card_complete_score", 10};
    IntVariable_Configurable timeBonus{remote, dispatcher, "time_bonus_score", 30000};
    IntVariable_Configurable undo{remote, dispatcher, "undo_score", -2};
    // Members are constructed in declaration order, so the handler stands below everything its
    // initializer names.
    ScoringHandler scoring{{
        .scoreVariable = score,
        .timeVariable = time,
        .gameManager = session,
        .onMoveCompletedEvent = onMoveCompleted,
        .onGameCompletedEvent = onGameCompleted,
        .onScoreEarnedEvent = onScoreEarned,
        .cardRevealConfig = reveal,
        .cardCompleteConfig = complete,
        .timeBonusConfig = timeBonus,
        .undoConfig = undo,
    }};
};

TEST_F(ScoringHandlerTest, UndoCorrectionsTakeBackWhatTheUndoneMoveGave) {
    // Taking back a run costs 2 for the undo, 13 * 10 for its cards and 5 for the covered card, so
    // 1000 becomes 863. A stock deal costs only the 2 although its flag says a card was opened. A
    // magic wand pays no undo fee and no reveal, only the 10 for its card.
    const struct {
        const char* name;
        Move move;
        int expected;
    } cases[] = {
        {"plain undo", Undo(MoveType::General, CardLocation::Board, CardLocation::Board, 2, false), 1000 - 2},
        {"undo of an uncovering move", Undo(MoveType::General, CardLocation::Board, CardLocation::Board, 1, true),
         1000 - 2 - 5},
        {"undo of a run completion that uncovered a card",
         Undo(MoveType::General, CardLocation::Foundation, CardLocation::Board, 13, true), 1000 - 2 - 130 - 5},
        {"undo of a stock deal", Undo(MoveType::General, CardLocation::Board, CardLocation::Stock, 10, true),
         1000 - 2},
        {"undo of a magic wand", Undo(MoveType::MagicWand, CardLocation::Foundation, CardLocation::Board, 1, true),
         1000 - 10},
    };
    for (const auto& c : cases) {
        // Starting again from 1000 keeps the cases independent and well above the floor of zero.
        score.SetValue(1000);
        onMoveCompleted.Invoke(c.move);
        EXPECT_EQ(score.Value(), c.expected) << c.name;
    }
}

TEST_F(ScoringHandlerTest, ForwardMovesScoreNothingHereAndEarnedPointsAdd) {
    // The move did open a card, yet the score stays 0: points for a reveal arrive through the
    // score event below.
    Move forward(MoveType::General, CardIdList{1}, CardLocation::Board, CardLocation::Board, 0, 1, 0,
                 true);
    onMoveCompleted.Invoke(forward);
    EXPECT_EQ(score.Value(), 0);
    Card card(CardValue::Ace, CardSuit::Spade);
    onScoreEarned.Invoke(reveal.Value(), card);
    EXPECT_EQ(score.Value(), 5);
}

TEST_F(ScoringHandlerTest, TheScoreNeverGoesBelowZero) {
    score.SetValue(50);
    // Without a floor this would give 50 - 2 - 130 - 5 = -87.
    onMoveCompleted.Invoke(Undo(MoveType::General, CardLocation::Foundation, CardLocation::Board, 13, true));
    EXPECT_EQ(score.Value(), 0);
}

TEST_F(ScoringHandlerTest, TheTimeBonusFallsWithTheTimeAndSkipsJourneys) {
    // The bonus is 30000 divided by the seconds, rounded down: 7 s gives 4285. Zero seconds counts
    // like one, which avoids a division by zero.
    const struct {
        int seconds;
        bool journey;
        int bonus;
    } cases[] = {{0, false, 30000}, {1, false, 30000}, {2, false, 15000}, {100, false, 300}, {7, false, 4285},
                 {100, true, 0}};
    for (const auto& c : cases) {
        score.SetValue(0);
        time.SetValue(c.seconds);
        session.journey = c.journey;
        onGameCompleted.Invoke();
        EXPECT_EQ(score.Value(), c.bonus) << c.seconds << (c.journey ? " journey" : "");
    }
}

}  // namespace
}  // namespace tenfold
