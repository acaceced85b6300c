/*
 * Checks that an object is shown or hidden by the current game type, over a table of types with
 * and without inversion. Enabling the toggler applies the current type at once, later changes
 * reach it through the dispatcher, and disabling it leaves the object as it last was.
 */
#include "flow/GameTypeVariable_ObjectToggler.h"

#include <gtest/gtest.h>

#include "engine/Dispatcher.h"

namespace tenfold {
namespace {

// The rule behind each row is active = (current == shownFor) != invert. With shownFor JigsawEvent,
// invert true and current JourneysEvent, the types differ, so false != true shows the object.
struct ToggleCase {
    GameTypes shownFor;
    bool invert;
    GameTypes current;
    bool active;
};

class GameTypeVariable_ObjectTogglerTest : public ::testing::TestWithParam<ToggleCase> {
protected:
    Dispatcher dispatcher;
    GameTypeVariable gameType{dispatcher, "game_type", GameTypes::Regular};
    Node object{"Overlay"};
};

TEST_P(GameTypeVariable_ObjectTogglerTest, ShowsTheObjectByTheGameTypeAndFollowsEveryChange) {
    const ToggleCase& c = GetParam();
    // Set before the toggler exists, so the first check can pass only if enabling reads the value
    // itself; no dispatcher update runs in between.
    gameType.SetValue(c.current);
    GameTypeVariable_ObjectToggler toggler{{
        .object = object,
        .gameTypeVariable = gameType,
        .gameType = c.shownFor,
        .invert = c.invert,
    }};
    toggler.OnEnable();
    EXPECT_EQ(object.ActiveSelf(), c.active);

    // Every other type gives the opposite answer for a toggler that matched, and the same for one that did not.
    const GameTypes other = c.current == GameTypes::JigsawEvent ? GameTypes::Regular : GameTypes::JigsawEvent;
    // A type different from the current one, so this is a real change, and it is delivered by the
    // dispatcher update that follows.
    gameType.SetValue(other);
    dispatcher.Update();
    EXPECT_EQ(object.ActiveSelf(), (other == c.shownFor) != c.invert);

    toggler.OnDisable();
    // Goes back to the first type after disabling. The expected answer is still the one for
    // `other`, so a toggler that kept listening would be caught wherever the two answers differ.
    gameType.SetValue(c.current);
    dispatcher.Update();
    EXPECT_EQ(object.ActiveSelf(), (other == c.shownFor) != c.invert) << "a disabled toggler no longer follows";
}

INSTANTIATE_TEST_SUITE_P(Types, GameTypeVariable_ObjectTogglerTest,
                         ::testing::Values(ToggleCase{GameTypes::DailyChallenge, false, GameTypes::DailyChallenge, true},
                                           ToggleCase{GameTypes::DailyChallenge, false, GameTypes::Regular, false},
                                           ToggleCase{GameTypes::DailyChallenge, true, GameTypes::DailyChallenge, false},
                                           ToggleCase{GameTypes::JigsawEvent, true, GameTypes::JourneysEvent, true},
                                           ToggleCase{GameTypes::JigsawEvent, false, GameTypes::JigsawEvent, true}));

}  // namespace
}  // namespace tenfold
