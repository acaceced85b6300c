/*
 * Opens the information popup through its event and operates it with simulated taps, checking
 * texts, button pools, callbacks and the resulting UI state. A message enters through the event,
 * the popup becomes the current state, and a tap or a step back returns to Game. Opening and
 * closing take time, so the helpers advance tweens and scene after each action; tests that care
 * about the moments in between raise the event directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Dispatcher.h"
#include "engine/PointerInput.h"
#include "engine/Scene.h"
#include "services/UIState.h"
#include "shell/Popup_Information.h"
#include "shell/UIButton_BackAll.h"

namespace tenfold {
namespace {

// The popup in a scene without a window: taps go through the pointer router at screen points, as a player's would.
class Popup_InformationTest : public ::testing::Test {
protected:
    Popup_InformationTest() {
        // With no window to supply a size, the screen is set by hand; taps are converted to its
        // coordinates.
        scene.SetScreen({720, 1280});
        // The popup receives messages only once enabled, and Game is activated so that closing it
        // has a screen to return to.
        popup.Enable();
        game.Activate();
    }

    // Advances one second in 30 steps, long enough for a popup to open or close, and for a waiting
    // message to follow the one just closed.
    void Settle() {
        for (int i = 0; i < 30; ++i) {
            tweens.Update(1.0f / 30.0f);
            scene.Update(1.0f / 30.0f);
        }
    }

    // Taps a node at a point given in fractions of its rectangle, its centre by default.
    void Tap(const UINode& node, Vector2 at = {0.5f, 0.5f}) {
        const Rect rect = node.LocalRect();
        // The fraction is scaled by the size and added to the lower corner. For a rectangle from
        // (-100, -50) sized 200 by 100, the default gives (0, 0) and {0.5, 0.95} gives (0, 45).
        const Vector2 point = scene.NodeToScreen(node).Apply(rect.Min() + rect.Size().Scaled(at));
        input.Press(0, point);
        // Released where it was pressed, so the gesture is a click and not a drag.
        input.Release(0, point);
        Settle();
    }

    // With localized true the texts are shown as given; with false they are keys to be looked up
    // in the localization.
    void Show(const std::string& title, const std::string& description, bool localized,
              const std::vector<InformationPopupButton>& buttons) {
        popupEvent.Invoke(title, description, localized, buttons);
        Settle();
    }

    // Counts the active buttons only, because a pool also keeps hidden ones from earlier messages.
    static int Shown(const std::vector<std::unique_ptr<UIButton_GenericPopup>>& pool) {
        int count = 0;
        for (const auto& view : pool) {
            count += view->ThisButton().ActiveSelf();
        }
        return count;
    }

    Dispatcher dispatcher;
    Scene scene;
    PointerInput input{scene};
    TweenManager tweens;
    FontLibrary fonts;
    UIArt art;
    UISystem ui;
    UIState game{ui, "Game"};
    InformationPopupEvent popupEvent;
    StringVariable language{dispatcher, "language", "en"};
    // Reads the localization data in the source tree, so the expected English texts below depend
    // on those files.
    LocalizationSystem localization{language, std::filesystem::path(TENFOLD_SOURCE_DATA_DIR) / "localization"};
    Popup_Information popup{{
        .uiSystem = ui,
        .tweens = tweens,
        .fonts = fonts,
        .art = art,
        .layer = scene.UI(),
        .popupEvent = popupEvent,
        .localizationSystem = localization,
    }};
    std::vector<std::string> log;
};

TEST_F(Popup_InformationTest, TheCrossCountsAsEveryDeclineButtonInListOrder) {
    int backs = 0;
    // Counts entries into Game. Two decline actions run on one tap, yet the popup must go back
    // only once.
    const ScopedSubscription countingBacks =
        ui.onStateChanged.Subscribe([&](UIStateBase* state, bool) { backs += state == &game; });
    // The accept action sits between the two declines, so the log shows both that it is skipped
    // and that list order is kept.
    Show("reset_stats_title", "reset_stats_description", false,
         {{InformationPopupButton::Type::Decline, "no", [&] { log.push_back("first decline"); }},
          {InformationPopupButton::Type::Accept, "yes", [&] { log.push_back("accept"); }},
          {InformationPopupButton::Type::Decline, "back", [&] { log.push_back("second decline"); }}});
    EXPECT_EQ(ui.CurrentState(), &popup.State());
    EXPECT_EQ(popup.TitleView().GetText(), "Reset statistics");
    EXPECT_EQ(Shown(popup.DeclineButtons()), 2);
    Tap(popup.CloseButton());
    EXPECT_EQ(backs, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"first decline", "second decline"}));
    EXPECT_EQ(ui.CurrentState(), &game);
    EXPECT_FALSE(popup.Root().ActiveSelf());
}

TEST_F(Popup_InformationTest, AMessageThatComesWhileOneIsShownWaitsUntilThatOneHasClosed) {
    Show("Reset statistics?", "All results go.", true,
         {{InformationPopupButton::Type::Decline, "No", [&] { log.push_back("kept"); }}});
    // Arrives while the first message is open. Time passes here too, which shows that waiting does
    // not end by itself.
    Show("Ad unavailable", "Try later.", true, {{InformationPopupButton::Type::Decline, "OK", [] {}}});
    EXPECT_EQ(popup.TitleView().GetText(), "Reset statistics?") << "the shown message is not replaced";
    // The tap lets enough time pass for the first message to close and the second to open, so the
    // popup is the current state again right afterwards.
    Tap(popup.DeclineButtons().front()->ThisButton());
    EXPECT_EQ(log, (std::vector<std::string>{"kept"})) << "its buttons are still its own";
    EXPECT_EQ(ui.CurrentState(), &popup.State());
    EXPECT_EQ(popup.TitleView().GetText(), "Ad unavailable");
    EXPECT_EQ(popup.DeclineButtons().front()->TextView().GetText(), "OK");
    Tap(popup.CloseButton());
    EXPECT_EQ(ui.CurrentState(), &game);
}

TEST_F(Popup_InformationTest, AButtonClosesThePopupAndThenRunsItsAction) {
    Show("new_game_confirmation_title", "new_game_confirmation_description", false,
         {{InformationPopupButton::Type::Accept, "continue",
           [&] { log.push_back(ui.CurrentState() == &game ? "accepted after closing" : "accepted while open"); }},
          {InformationPopupButton::Type::Decline, "back", [&] { log.push_back("declined"); }}});
    Tap(popup.AcceptButtons().front()->ThisButton());
    EXPECT_EQ(log, (std::vector<std::string>{"accepted after closing"}));
}

TEST_F(Popup_InformationTest, PoolsGrowByCopiesThatStayForLaterOpenings) {
    const auto accept = [](const char* caption) {
        return InformationPopupButton{InformationPopupButton::Type::Accept, caption, [] {}};
    };
    Show("number_of_suits", "number_of_suits_description", true, {accept("One"), accept("Two"), accept("Four")});
    ASSERT_EQ(popup.AcceptButtons().size(), 3u);
    EXPECT_EQ(Shown(popup.AcceptButtons()), 3);
    EXPECT_EQ(popup.AcceptButtons()[2]->TextView().GetText(), "Four");
    // Copies live under the same parent as the first.
    EXPECT_EQ(popup.AcceptButtons()[1]->ThisButton().Parent(), popup.AcceptButtons()[0]->ThisButton().Parent());
    ui.OnBack();
    Settle();
    Show("number_of_suits", "number_of_suits_description", true, {accept("Only")});
    // The pool does not shrink: the two buttons not needed this time are hidden and kept.
    EXPECT_EQ(popup.AcceptButtons().size(), 3u);
    EXPECT_EQ(Shown(popup.AcceptButtons()), 1);
    EXPECT_TRUE(popup.AcceptButtons()[0]->ThisButton().ActiveSelf());
    EXPECT_EQ(popup.AcceptButtons()[0]->TextView().GetText(), "Only");
}

TEST_F(Popup_InformationTest, CaptionsAreUpperCaseTranslationsUnlessAlreadyFinal) {
    Show("reset_stats_title", "reset_stats_description", false,
         {{InformationPopupButton::Type::Decline, "back", [] {}}});
    // The key is translated first and then put in upper case.
    EXPECT_EQ(popup.DeclineButtons()[0]->TextView().GetText(), "BACK");
    ui.OnBack();
    Settle();
    Show("Daily challenge locked", "Reach level 5.", true, {{InformationPopupButton::Type::Decline, "OK", [] {}}});
    EXPECT_EQ(popup.DeclineButtons()[0]->TextView().GetText(), "OK");
    // Text marked as final is not looked up, and the description keeps its mixed case.
    EXPECT_EQ(popup.DescriptionView().GetText(), "Reach level 5.");
}

TEST_F(Popup_InformationTest, WithoutButtonsTheBackgroundStillCloses) {
    Show("", "ads_unavailable", false, {});
    EXPECT_EQ(Shown(popup.AcceptButtons()) + Shown(popup.DeclineButtons()), 0);
    // The cross has a listener even when the message brings no decline button, so it is never
    // dead.
    EXPECT_EQ(popup.CloseButton().onClick.ListenerCount(), 1u);
    // A tap on the panel itself does nothing.
    Tap(static_cast<UINode&>(*popup.Root().Find("Body")));
    EXPECT_EQ(ui.CurrentState(), &popup.State());
    // Near the edge of the full background, clear of the panel, which would otherwise take the
    // tap.
    Tap(popup.FaderButton(), {0.5f, 0.95f});
    EXPECT_EQ(ui.CurrentState(), &game);
}

TEST_F(Popup_InformationTest, AMessageArrivesOnlyWhileThePopupIsEnabled) {
    popup.Disable();
    popupEvent.Invoke("a", "b", true, {});
    // The state is checked right after the event, with no time advanced: an enabled popup becomes
    // current at once, as the last check shows, so no delay can hide an opening here.
    EXPECT_EQ(ui.CurrentState(), &game);
    popup.Enable();
    popupEvent.Invoke("a", "b", true, {});
    EXPECT_EQ(ui.CurrentState(), &popup.State());
}

TEST_F(Popup_InformationTest, OpenAndCloseCallbacksRunAfterTheirTransitions) {
    popup._onOpenedEvent = [&] { log.push_back("opened"); };
    popup._onClosedEvent = [&] { log.push_back("closed"); };
    popupEvent.Invoke("a", "b", true, {});
    // The state has already changed, but the opening motion has not run, so the callback is still
    // due. The same holds for closing below: stepping back logs nothing until time passes.
    EXPECT_TRUE(log.empty());
    Settle();
    ui.OnBack();
    EXPECT_EQ(log, (std::vector<std::string>{"opened"}));
    Settle();
    EXPECT_EQ(log, (std::vector<std::string>{"opened", "closed"}));
}

TEST_F(Popup_InformationTest, BackAllClosesEveryPopup) {
    UIStatePopup settings{ui, "Settings"};
    auto& button = scene.UI().AddChild<Button>("BackAll");
    button.Place({0.5f, 0}, {0, 100}, {200, 100});
    UIButton_BackAll backAll(button, ui);
    settings.Activate();
    Show("a", "b", true, {});
    // Brought to the front after the popup has opened, since the popup would otherwise lie over
    // the button and take the tap.
    button.SetAsLastSibling();
    Tap(button);
    EXPECT_EQ(ui.CurrentState(), &game);
    // Both Settings and the information popup are gone from the history; the one entry left is
    // Game.
    EXPECT_EQ(ui.States().size(), 1u);
}

}  // namespace
}  // namespace tenfold
