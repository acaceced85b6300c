/*
 * Checks how UISystem keeps its history of screens and popups and how views follow it. Activating
 * a state appends it to the history, makes it current and tells the listeners; the back calls take
 * entries off again and choose what becomes current. EmptyPopup stands for "no popup" and is
 * itself kept out of the history. The first tests look at states alone, through the names the
 * fixture records. The later ones attach views to node trees and check the order of their hooks,
 * which nodes are active and which sibling lies on top.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "services/UIBehaviour.h"
#include "services/UIBehaviour_Component.h"
#include "services/UIState.h"
#include "services/UIStatePassivePopup.h"
#include "services/UIStatePopup.h"
#include "services/UISystem.h"

namespace tenfold {
namespace {

class UISystemTest : public ::testing::Test {
protected:
    UISystemTest() {
        // Each change is kept as a name and a kind, such as "Settings popup", so one comparison
        // checks the order, the state and the flag together.
        subscriptions.push_back(system.onStateChanged.Subscribe([this](UIStateBase* state, bool isPopup) {
            changes.push_back(state->Name() + (isPopup ? " popup" : " screen"));
        }));
    }

    // Names run from the oldest entry to the newest, and a state activated twice is listed twice.
    std::vector<std::string> History() const {
        std::vector<std::string> names;
        for (auto* state : system.States()) {
            names.push_back(state->Name());
        }
        return names;
    }

    // Declared ahead of the states because each takes a reference to it when built, and so it also
    // outlives them.
    UISystem system;
    UIState menu{system, "Menu"};
    UIState game{system, "Game"};
    UIState themes{system, "Themes"};
    UIStatePopup settings{system, "Settings"};
    UIStatePopup info{system, "Info"};
    UIStatePassivePopup header{system, "Header"};
    std::vector<std::string> changes;
    // Declared last so that it is destroyed first: the listener writes to changes and must be
    // unsubscribed before that vector goes.
    std::vector<ScopedSubscription> subscriptions;
};

using Names = std::vector<std::string>;

TEST_F(UISystemTest, ActivatingAppendsAndTellsEveryListenerInOrder) {
    std::vector<std::string> transitions;
    // Both subscriptions are held in locals declared after what their listeners capture, so they
    // end before those captures do.
    const ScopedSubscription recordingTransitions =
        system.onStatesWillTransition.Subscribe([&](UIStateBase* previous, UIStateBase* next) {
            transitions.push_back((previous ? previous->Name() : "none") + ">" + next->Name());
        });
    int second = 0;
    const ScopedSubscription countingChanges = system.onStateChanged.Subscribe([&](UIStateBase*, bool) { ++second; });
    game.Activate();
    settings.Activate();
    EXPECT_EQ(History(), (Names{"Game", "Settings"}));
    EXPECT_EQ(system.CurrentState(), &settings);
    EXPECT_EQ(changes, (Names{"Game screen", "Settings popup"}));
    EXPECT_EQ(second, 2);
    // A fresh system already has EmptyPopup as its current state, so the first transition starts
    // from it and not from null.
    EXPECT_EQ(transitions, (Names{"EmptyPopup>Game", "Game>Settings"}));
}

TEST_F(UISystemTest, ARootStateEmptiesTheHistory) {
    // The braces hold the root states and then the switch for cutting loops.
    system.SetConfiguration({{&menu}, false});
    game.Activate();
    settings.Activate();
    menu.Activate();
    EXPECT_EQ(History(), (Names{"Menu"}));
}

TEST_F(UISystemTest, EmptyPopupClosesTheCurrentPopupWithoutEnteringTheHistory) {
    game.Activate();
    settings.Activate();
    system.GetEmptyPopup().Activate();
    EXPECT_EQ(History(), (Names{"Game"}));
    EXPECT_EQ(system.CurrentState(), &system.GetEmptyPopup());
    // With EmptyPopup current this is true for Game, the screen left in the history. The same
    // question about Menu is answered with false in the next test.
    EXPECT_TRUE(system.IsCurrentOrNoPopup(&game));
    // With a screen current, EmptyPopup removes nothing.
    game.Activate();
    system.GetEmptyPopup().Activate();
    EXPECT_EQ(History(), (Names{"Game", "Game"}));
}

TEST_F(UISystemTest, BackClosesTheTopmostPopupAndReentersTheScreenWithoutOne) {
    game.Activate();
    settings.Activate();
    info.Activate();
    system.OnBack();
    EXPECT_EQ(History(), (Names{"Game", "Settings"}));
    EXPECT_EQ(system.CurrentState(), &settings);
    system.OnBack();
    EXPECT_EQ(system.CurrentState(), &game);
    // Clearing here leaves just the report of the third back. With no popup left to close, that
    // back enters Game again and reports it, though the history stays the same.
    changes.clear();
    system.OnBack();
    EXPECT_EQ(History(), (Names{"Game"}));
    EXPECT_EQ(changes, (Names{"Game screen"}));
    EXPECT_FALSE(system.IsCurrentOrNoPopup(&menu));
}

TEST_F(UISystemTest, BackWithAnEmptyHistoryGoesToEmptyPopup) {
    // A popup with no screen beneath it: closing it leaves nothing to return to.
    settings.Activate();
    system.OnBack();
    EXPECT_TRUE(History().empty());
    EXPECT_EQ(system.CurrentState(), &system.GetEmptyPopup());
}

TEST_F(UISystemTest, LoopsAreCutBeforeGoingBackWhenConfigured) {
    struct Case {
        bool removeLoops;
        Names expected;
    };
    const Case cases[] = {{true, {"Menu", "Game"}}, {false, {"Menu", "Game", "Themes", "Menu", "Game"}}};
    for (const auto& c : cases) {
        // Each case gets its own system, so neither the history nor the configuration of one case
        // reaches the next.
        UISystem local;
        UIState a{local, "Menu"};
        UIState b{local, "Game"};
        UIState t{local, "Themes"};
        UIStatePopup p{local, "Settings"};
        local.SetConfiguration({{}, c.removeLoops});
        // Without the popup the history reads Menu, Game, Themes, Menu, Game. Cutting the loops
        // shortens it to Menu, Game; otherwise all five stay. Game ends up current either way, so
        // only the history tells the two apart.
        for (UIStateBase* state : std::vector<UIStateBase*>{&a, &b, &t, &a, &b, &p}) {
            state->Activate();
        }
        local.OnBack();
        Names names;
        for (auto* state : local.States()) {
            names.push_back(state->Name());
        }
        EXPECT_EQ(names, c.expected) << c.removeLoops;
        EXPECT_EQ(local.CurrentState(), &b);
    }
}

TEST_F(UISystemTest, BackAllRemovesEveryPopup) {
    menu.Activate();
    // This popup lies beneath the Game screen, not at the end of the history, and must go as well.
    settings.Activate();
    game.Activate();
    info.Activate();
    system.OnBackAll();
    EXPECT_EQ(History(), (Names{"Menu", "Game"}));
    EXPECT_EQ(system.CurrentState(), &game);
}

TEST_F(UISystemTest, BackScreenWalksBackToTheGameScreen) {
    game.Activate();
    menu.Activate();
    themes.Activate();
    system.OnBack_Screen();
    EXPECT_EQ(system.CurrentState(), &menu);
    system.OnBack_Screen();
    EXPECT_EQ(system.CurrentState(), &game);
    EXPECT_EQ(History(), (Names{"Game"}));
    // The last screen goes, but with no screen left nothing becomes current.
    system.OnBack_Screen();
    EXPECT_TRUE(History().empty());
    EXPECT_EQ(system.CurrentState(), &game);
}

TEST_F(UISystemTest, HistoryEditsChangeNoState) {
    game.Activate();
    // Inserting puts a state in the history without activating it: Game stays current and no
    // listener hears of it.
    system.InsertPopupState(&settings);
    system.InsertState(&menu);
    EXPECT_EQ(system.GetLastPopup(), &settings);
    system.RemoveLastPopupState();
    // With no popup in the history the answer is EmptyPopup, not null.
    EXPECT_EQ(system.GetLastPopup(), &system.GetEmptyPopup());
    system.RemoveStateIfExists(&menu);
    // Themes was never in the history, and asking to remove it changes nothing.
    system.RemoveStateIfExists(&themes);
    system.RemoveLastState();
    EXPECT_TRUE(History().empty());
    EXPECT_EQ(system.CurrentState(), &game);
    // The single change is the activation of Game at the top of the test.
    EXPECT_EQ(changes.size(), 1u);

    game.Activate();
    settings.Activate();
    info.Activate();
    // Unlike the edits above, this one does change the current state: Info was current, and
    // EmptyPopup takes its place.
    system.ClearAllPopups();
    EXPECT_EQ(History(), (Names{"Game"}));
    EXPECT_EQ(system.CurrentState(), &system.GetEmptyPopup());
}

// A view that writes down its hooks.
class RecordingView : public UIBehaviour {
public:
    // The log is shared by reference between several views and parts, so it shows the order across
    // all of them. It must be declared before them in a test.
    RecordingView(UISystem& system, Node& root, std::vector<UIStateBase*> states, std::vector<std::string>& log,
                  std::string name)
        : UIBehaviour(system, root, std::move(states)), _log(log), _name(std::move(name)) {}
    void ActivateContent() override { _log.push_back(_name + " activate"); }
    void DeactivateContent() override { _log.push_back(_name + " deactivate"); }
    void OnOpened() override { _log.push_back(_name + " opened"); }
    void OnClosed() override { _log.push_back(_name + " closed"); }

private:
    std::vector<std::string>& _log;
    std::string _name;
};

// A part hangs on a view and follows it. The expected logs place its hooks after the view's own
// content hook and before the view reports opened or closed.
class RecordingPart : public UIBehaviour_Component {
public:
    RecordingPart(UIBehaviour& owner, std::vector<std::string>& log) : UIBehaviour_Component(owner), _log(log) {}
    void Activated() override { _log.push_back("part activated"); }
    void Deactivated() override { _log.push_back("part deactivated"); }

private:
    std::vector<std::string>& _log;
};

TEST_F(UISystemTest, ViewsRunTheirHooksEachTimeTheirStateIsShownOrHidden) {
    Node root;
    Node& gameNodes = root.AddChild<Node>();
    Node& settingsNodes = root.AddChild<Node>();
    Node& headerNodes = root.AddChild<Node>();
    std::vector<std::string> log;
    RecordingView gameView(system, gameNodes, {&game}, log, "game");
    RecordingView settingsView(system, settingsNodes, {&settings}, log, "settings");
    RecordingView headerView(system, headerNodes, {&header}, log, "header");
    RecordingPart part(settingsView, log);
    // Enabling a view while its state is not shown hides its nodes without running a hook, so the
    // log starts with the first activation.
    gameView.Enable();
    settingsView.Enable();
    headerView.Enable();
    EXPECT_FALSE(gameNodes.ActiveSelf());

    game.Activate();
    header.Activate();
    settings.Activate();
    // The screen stays shown under its popups, and so do the popups under the newest.
    EXPECT_TRUE(gameView.IsShown());
    EXPECT_TRUE(headerView.IsShown());
    EXPECT_TRUE(settingsNodes.ActiveSelf());
    // The two backs close Settings and then Header. Game logs nothing for either, because it was
    // shown all along.
    system.OnBack();
    system.OnBack();
    settings.Activate();
    EXPECT_EQ(log, (Names{"game activate", "game opened", "header activate", "header opened", "settings activate",
                          "part activated", "settings opened", "settings deactivate", "part deactivated",
                          "settings closed", "header deactivate", "header closed", "settings activate",
                          "part activated", "settings opened"}));
    EXPECT_FALSE(headerNodes.ActiveSelf());
    log.clear();
    // A new screen hides the old screen and the popup over it. Header is already hidden and must
    // not log a second time.
    themes.Activate();
    EXPECT_EQ(log, (Names{"game deactivate", "game closed", "settings deactivate", "part deactivated",
                          "settings closed"}));
}

TEST_F(UISystemTest, APopupOverAPopupLeavesBothShownWithTheNewestOnTop) {
    Node layer;
    // Info is the earlier sibling and so starts out beneath Settings. It can end up as the last
    // child, on top, only if opening it moves its node.
    Node& infoNodes = layer.AddChild<Node>("info");
    Node& settingsNodes = layer.AddChild<Node>("settings");
    std::vector<std::string> log;
    RecordingView settingsView(system, settingsNodes, {&settings}, log, "settings");
    RecordingView infoView(system, infoNodes, {&info}, log, "info");
    settingsView.Enable();
    infoView.Enable();
    game.Activate();
    // Info is opened and closed once beforehand, so the later check covers a popup being shown
    // again and not just for the first time.
    info.Activate();
    system.OnBack();
    settings.Activate();
    info.Activate();
    EXPECT_TRUE(settingsView.IsShown());
    EXPECT_TRUE(infoView.IsShown());
    EXPECT_EQ(layer.Children().back().get(), &infoNodes);
    system.OnBack();
    EXPECT_TRUE(settingsView.IsShown());
    EXPECT_FALSE(infoView.IsShown());
    system.OnBackAll();
    EXPECT_FALSE(settingsView.IsShown());
}

// A view whose closing motion lasts until the test ends it.
class SlowlyClosingView : public UIBehaviour {
public:
    using UIBehaviour::UIBehaviour;
    // Keeping the callback holds the view in its closing phase: its nodes stay active until the
    // test calls finishClosing.
    void PlayHideTransition(std::function<void()> done) override { finishClosing = std::move(done); }
    std::function<void()> finishClosing;
};

TEST_F(UISystemTest, APopupStillClosingStaysOverThePopupItUncoversButNotOverOneOpeningNow) {
    Node layer;
    Node& settingsNodes = layer.AddChild<Node>("settings");
    Node& infoNodes = layer.AddChild<Node>("info");
    std::vector<std::string> log;
    RecordingView settingsView(system, settingsNodes, {&settings}, log, "settings");
    SlowlyClosingView infoView(system, infoNodes, {&info});
    settingsView.Enable();
    infoView.Enable();
    game.Activate();
    settings.Activate();
    info.Activate();

    system.OnBack();
    // The state changes at once and does not wait for the closing motion.
    ASSERT_EQ(system.CurrentState(), &settings);
    EXPECT_TRUE(infoNodes.ActiveSelf()) << "still closing";
    // Settings was shown all along beneath Info, so becoming current again must not raise it over
    // the popup still leaving.
    EXPECT_EQ(layer.Children().back().get(), &infoNodes) << "over the popup it uncovered";
    infoView.finishClosing();
    EXPECT_FALSE(infoNodes.ActiveSelf());

    info.Activate();
    // Settings is closed here too, which makes the next activation a real opening and not an
    // uncovering. That is why its node now goes on top of Info, whose second closing is left
    // unfinished.
    system.OnBackAll();
    settings.Activate();
    EXPECT_TRUE(infoNodes.ActiveSelf()) << "still closing";
    EXPECT_EQ(layer.Children().back().get(), &settingsNodes) << "a popup opening now comes over it";
}

}  // namespace
}  // namespace tenfold
