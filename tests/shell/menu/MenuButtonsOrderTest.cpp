/*
 * Checks how the main menu's buttons are ordered, at three depths. A table of cases runs the pure
 * ordering function, a second test feeds texts to the configured list of names, and the last one
 * drives the view over real nodes through a menu that opens, closes and opens again. The
 * configured list and the modes' unlock states go in, and a string of button names comes out for
 * comparison.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FakeMenuFeature.h"
#include "engine/Dispatcher.h"
#include "framework/RemoteConfigSource.h"
#include "services/UIState.h"
#include "services/UIStatePopup.h"
#include "services/UISystem.h"
#include "shell/menu/UIView_MenuButtonsOrder.h"

namespace tenfold {
namespace {

using MenuButton = UIView_MenuButtonsOrder::MenuButton;
using ModeState = UIView_MenuButtonsOrder::ModeState;

// Turns an order into one string, so a failed case prints readable names instead of enum values.
// kNames is indexed by the numeric value of MenuButton, so it must list the names in the order of
// the enumerators; a new button needs an entry here, or the lookup reads past the array.
std::string Names(const std::vector<MenuButton>& order) {
    static const char* const kNames[] = {"new_deal", "daily_challenge", "jigsaw", "journey", "replay"};
    std::string names;
    for (MenuButton button : order) {
        names += std::string(names.empty() ? "" : " ") + kNames[static_cast<int>(button)];
    }
    return names;
}

// One row of the table. Each ModeState is written as unlocked flag, then unlock level: {true, 5}
// is a mode that opens at level 5 and is already open.
struct OrderCase {
    const char* name;
    std::vector<std::string> config;
    ModeState dailyChallenge;
    ModeState jigsaw;
    ModeState journeys;
    const char* expected;
};

TEST(MenuButtonsOrderTest, UnlockedModesFollowTheConfigurationAndTheRestTheirUnlockLevels) {
    const std::vector<std::string> example{"journey", "new_deal", "daily_challenge"};
    const std::vector<std::string> shipped{"new_deal", "daily_challenge", "journey", "jigsaw"};
    // In the first row journey is configured first but locked, so it is passed over; new_deal and
    // daily_challenge keep their configured order, and the rest follow by level: jigsaw at 10,
    // journey at 20. An unlocked mode missing from the list is also placed by level, as the empty
    // configuration shows: new_deal counts as 0, then jigsaw 1, daily_challenge 2, journey 3.
    // Replay ends each row, even the one whose list names it.
    const OrderCase cases[] = {
        {"only the daily challenge unlocked, jigsaw opens first", example, {true, 5}, {false, 10}, {false, 20},
         "new_deal daily_challenge jigsaw journey replay"},
        {"only the daily challenge unlocked, journeys open first", example, {true, 5}, {false, 20}, {false, 10},
         "new_deal daily_challenge journey jigsaw replay"},
        {"everything unlocked, the example order", example, {true, 5}, {true, 10}, {true, 20},
         "journey new_deal daily_challenge jigsaw replay"},
        {"everything unlocked, the shipped order", shipped, {true, 5}, {true, 10}, {true, 20},
         "new_deal daily_challenge journey jigsaw replay"},
        {"nothing unlocked yet", shipped, {false, 5}, {false, 10}, {false, 3},
         "new_deal journey daily_challenge jigsaw replay"},
        {"locked modes by level, ties in the fixed order", {}, {false, 7}, {false, 7}, {false, 7},
         "new_deal daily_challenge jigsaw journey replay"},
        {"a locked mode below new deal's level zero", {"new_deal"}, {false, 4}, {false, -1}, {false, 9},
         "new_deal jigsaw daily_challenge journey replay"},
        {"unknown and repeated names are skipped", {"coins", "jigsaw", "jigsaw", "", "replay"}, {false, 3},
         {true, 8}, {false, 5}, "jigsaw new_deal daily_challenge journey replay"},
        {"an empty configuration", {}, {true, 2}, {true, 1}, {true, 3},
         "new_deal jigsaw daily_challenge journey replay"},
    };
    for (const OrderCase& row : cases) {
        EXPECT_EQ(Names(UIView_MenuButtonsOrder::Order(row.config, row.dailyChallenge, row.jigsaw, row.journeys)),
                  row.expected)
            << row.name;
    }
}

// Returns the same text for whatever key is asked. Until a test assigns value it is an empty
// optional, which stands for no remote value at all.
struct OrderRemote : IRemoteConfigSource {
    std::optional<std::string> value;
    std::optional<std::string> GetValue(const std::string&) const override { return value; }
    BoolEvent& OnFetch() override { return fetch; }
    BoolEvent fetch;
};

// A configured order that is not a list of names is logged and leaves the order the game ships with.
TEST(MenuButtonsOrderTest, AnUnreadableConfiguredOrderKeepsTheShippedOne) {
    Dispatcher dispatcher;
    OrderRemote remote;
    const std::vector<std::string> shipped{"new_deal", "daily_challenge", "journey", "jigsaw"};
    StringArrayVariable_Configurable order(remote, dispatcher, "feature_buttons_order", shipped);
    // A bare word, an object, a list with a number in it, an unclosed list and a JSON null. The
    // third holds one good name, and still the whole list is refused rather than cut down to that
    // name.
    for (const char* text : {"new_deal", "{\"new_deal\": 1}", "[\"jigsaw\", 2]", "[\"jigsaw\"", "null"}) {
        remote.value = text;
        // The text is set before Enable() because enabling is what makes the variable take it up;
        // the same object is enabled again for each text.
        order.Enable();
        EXPECT_EQ(order.Value(), shipped) << text;
    }
    // A good list after the bad ones shows that the earlier refusals leave nothing behind and that
    // the fallback was not simply the only possible answer.
    remote.value = "[\"jigsaw\", \"journey\"]";
    order.Enable();
    EXPECT_EQ(order.Value(), (std::vector<std::string>{"jigsaw", "journey"}));
}

// Gives the buttons an owner bound to a single state, so that activating the popup is what shows
// them.
struct OrderView : UIBehaviour {
    OrderView(UISystem& ui, UINode& root, UIStateBase& state) : UIBehaviour(ui, root, {&state}) {}
};

// The view over real nodes: each showing puts the buttons after the caption in the order, and hides the buttons of
// modes that are not in the game.
TEST(MenuButtonsOrderTest, TheViewOrdersTheButtonsBehindTheCaptionEachTimeTheMenuShows) {
    Dispatcher dispatcher;
    OrderRemote remote;
    // The remote has no value and the variable is not enabled here, so the view works from this
    // default list.
    StringArrayVariable_Configurable order(remote, dispatcher, "feature_buttons_order",
                                           std::vector<std::string>{"journey", "new_deal", "daily_challenge"});
    UISystem ui;
    UIState game{ui, "Game"};
    UIStatePopup menu{ui, "Menu"};
    UINode root("Menu");
    UINode& list = root.AddChild<UINode>("List");
    UINode& caption = list.AddChild<UINode>("Caption");
    // The buttons are added in exactly the reverse of the fixed order, with the caption ahead of
    // them, so a view that moved nothing could not pass.
    UINode& replay = list.AddChild<UINode>("replay");
    UINode& journeys = list.AddChild<UINode>("journey");
    UINode& jigsaw = list.AddChild<UINode>("jigsaw");
    UINode& daily = list.AddChild<UINode>("daily_challenge");
    UINode& newDeal = list.AddChild<UINode>("new_deal");
    FakeMenuFeature dailyChallenge, jigsawEvent, journeysEvent;
    // With these values new_deal and daily_challenge come from the configured list, while the
    // locked modes follow by level: journey at 8 before jigsaw at 12. Journey is also switched
    // off, which hides its button but does not take away its place.
    dailyChallenge.unlocked = true;
    dailyChallenge.unlockLevel = 5;
    jigsawEvent.unlockLevel = 12;
    journeysEvent.unlockLevel = 8;
    journeysEvent.enabled = false;
    OrderView view(ui, root, menu);
    UIView_MenuButtonsOrder buttons({.owner = view,
                                     .newDeal = newDeal,
                                     .dailyChallenge = daily,
                                     .jigsawPuzzle = jigsaw,
                                     .journeysEvent = journeys,
                                     .replay = replay,
                                     .dailyChallengeEntry = dailyChallenge,
                                     .jigsawEntry = jigsawEvent,
                                     .journeysEntry = journeysEvent,
                                     .featureButtonsOrderConfig = order});
    view.Enable();
    game.Activate();
    menu.Activate();
    // Reads the children in sibling order and marks those whose own active flag is off, so one
    // string covers both place and visibility.
    const auto places = [&] {
        std::string names;
        for (const auto& child : list.Children()) {
            names += (names.empty() ? "" : " ") + child->Name() + (child->ActiveSelf() ? "" : "(hidden)");
        }
        return names;
    };
    EXPECT_EQ(places(), "Caption new_deal daily_challenge journey(hidden) jigsaw replay");
    EXPECT_EQ(caption.SiblingIndex(), 0);

    // The menu is closed while the journey fields change, and Change() is not called. The new
    // order can therefore come only from the next showing, where journey is unlocked and moves to
    // its configured first place.
    ui.OnBack();
    journeysEvent.enabled = true;
    journeysEvent.unlocked = true;
    menu.Activate();
    EXPECT_EQ(places(), "Caption journey new_deal daily_challenge jigsaw replay");
}

}  // namespace
}  // namespace tenfold
