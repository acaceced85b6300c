/*
 * Checks how popups queue, stack, close and block taps. Two popups of the same layout lie over a
 * screen that fills its layer with one button, and time moves only when a test steps frames.
 * Openings go through Popup::Open, closings through the cross, the background or the back calls of
 * the UI system, and taps through the pointer input at real screen points. What is on screen is
 * read from the popups' titles and counters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/PointerInput.h"
#include "engine/Scene.h"
#include "services/Popup.h"
#include "services/UIState.h"
#include "services/UISystem.h"

namespace tenfold {
namespace {

// A popup in the shared frame with one button on its panel, which logs what it was opened with.
class TestPopup : public Popup {
public:
    // Pointers into the built frame are kept so that tests can tap and read its parts. Both popups
    // place the choice button at the same spot, which the test of covered taps relies on.
    TestPopup(const Refs& refs, FontLibrary& fonts, const std::string& name) : Popup(refs, name) {
        const PopupFrame frame = BuildFrame(fonts, PopupFrameArt{}, {600, 500}, {0, 0});
        title = frame.title;
        fader = frame.fader;
        button = &frame.panel->AddChild<Button>("Choice");
        button->Place({0.5f, 0.5f}, {0, -150}, {300, 120});
        button->onClick.AddListener([this] { ++presses; });
        close = &AddCloseButton(PopupFrameArt{});
        _onClosedEvent = [this] { ++closings; };
    }

    void Show(const std::string& text) {
        // The text is set inside the callback, because an opening may wait in the queue and must
        // not touch the title before its turn. It is captured by value, as Show has long returned
        // by then.
        Open([this, text] { title->SetText(text); });
    }
    void KeepBackKey() { SetClosesOnBackKey(false); }

    Text* title = nullptr;
    Button* fader = nullptr;
    Button* button = nullptr;
    Button* close = nullptr;
    int presses = 0;
    int closings = 0;
};

// Popups over a screen with a button of its own, in a scene without a window; taps take the pointer router.
class PopupTest : public ::testing::Test {
protected:
    PopupTest() {
        scene.SetScreen({720, 1280});
        screensLayer.Stretch();
        popupsLayer.Stretch();
        screenButton.Stretch();
        screenButton.onClick.AddListener([this] { ++screenPresses; });
        screen.Enable();
        first.Enable();
        second.Enable();
        // Activated after the enabling, this state shows the screen and is the one the UI returns
        // to when the popups are gone.
        game.Activate();
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            // Tweens move before the scene updates, so the scene works with this frame's positions
            // and scales.
            tweens.Update(1.0f / 60.0f);
            scene.Update(1.0f / 60.0f);
        }
    }
    // Sixty frames make one second, which is longer than the motions tested here.
    void Settle() { Step(60); }
    // Taps a node at a point given in fractions of its rectangle, its centre by default.
    void Tap(const UINode& node, Vector2 at = {0.5f, 0.5f}) {
        const Rect rect = node.LocalRect();
        // For example, {0.5, 0.95} is the middle of the width and 95 percent of the height. The
        // result is turned into screen coordinates, so the tap lands on whatever lies on top
        // there.
        const Vector2 point = scene.NodeToScreen(node).Apply(rect.Min() + rect.Size().Scaled(at));
        input.Press(0, point);
        input.Release(0, point);
    }

    Scene scene;
    PointerInput input{scene};
    TweenManager tweens;
    FontLibrary fonts;
    UISystem ui;
    UIState game{ui, "Game"};
    UINode& screensLayer = scene.UI().AddChild<UINode>("Screens");
    UINode& popupsLayer = scene.UI().AddChild<UINode>("Popups");
    Button& screenButton = screensLayer.AddChild<Button>("ScreenButton");
    UIBehaviour screen{ui, screensLayer, {&game}};
    TestPopup first{{.uiSystem = ui, .tweens = tweens, .layer = popupsLayer}, fonts, "First"};
    TestPopup second{{.uiSystem = ui, .tweens = tweens, .layer = popupsLayer}, fonts, "Second"};
    int screenPresses = 0;
};

TEST_F(PopupTest, AnOpeningWhileOpenWaitsUntilTheCloseMotionHasEnded) {
    first.Show("one");
    Settle();
    first.Show("two");
    first.Show("three");
    Settle();
    EXPECT_EQ(first.title->GetText(), "one") << "what is on screen is not replaced";
    EXPECT_EQ(first.QueuedOpenings(), 2u);

    Tap(*first.close);
    // Three frames are a twentieth of a second: the popup no longer counts as shown, but its close
    // motion still runs.
    Step(3);
    EXPECT_FALSE(first.IsShown());
    EXPECT_EQ(first.title->GetText(), "one") << "the next opening waits for the close motion";
    // One second covers both the rest of the close motion and the opening of "two" after it.
    Settle();
    EXPECT_EQ(first.closings, 1);
    EXPECT_TRUE(first.IsShown());
    EXPECT_TRUE(first.IsOnTop());
    EXPECT_EQ(first.title->GetText(), "two");

    // The queue is served in order, so closing "two" brings up "three".
    ui.OnBack();
    Settle();
    EXPECT_EQ(first.title->GetText(), "three");
    ui.OnBack();
    Settle();
    EXPECT_FALSE(first.IsShown());
    EXPECT_EQ(first.QueuedOpenings(), 0u);
    EXPECT_EQ(ui.CurrentState(), &game);
}

TEST_F(PopupTest, TheBackKeyClosesOnlyThePopupOnTop) {
    first.Show("under");
    second.Show("over");
    Settle();
    ASSERT_TRUE(second.IsOnTop());
    // OnBackKey stands for the key itself and respects SetClosesOnBackKey, unlike the plain OnBack
    // used in other tests.
    ui.OnBackKey();
    Settle();
    EXPECT_FALSE(second.IsShown());
    EXPECT_TRUE(first.IsShown());
    EXPECT_TRUE(first.IsOnTop());

    // A popup that keeps the back key stays, and so does the one under it.
    second.KeepBackKey();
    second.Show("waiting");
    Settle();
    ui.OnBackKey();
    Settle();
    EXPECT_TRUE(second.IsShown());
    EXPECT_TRUE(second.IsOnTop());
    EXPECT_TRUE(first.IsShown());
    // Its own cross still closes it.
    Tap(*second.close);
    Settle();
    EXPECT_TRUE(first.IsOnTop());
}

TEST_F(PopupTest, NothingBeneathThePopupOnTopTakesATap) {
    // This first tap proves that the button can be reached at all; without it, the refusals below
    // would prove nothing.
    Tap(screenButton);
    ASSERT_EQ(screenPresses, 1) << "the screen's button answers with no popup open";

    first.Show("under");
    Settle();
    Tap(screenButton);
    EXPECT_EQ(screenPresses, 1) << "the panel covers the screen";
    EXPECT_TRUE(first.IsOnTop());

    second.Show("over");
    Settle();
    // The tap is aimed at the lower popup's button, but the upper one has its own at the same
    // point and takes it.
    Tap(*first.button);
    EXPECT_EQ(first.presses, 0) << "the popup beneath is covered too";
    EXPECT_EQ(second.presses, 1) << "the same place on the popup on top";

    // Once the top one starts closing, a quick tap reaches the one beneath.
    ui.OnBack();
    // Two frames are too few for the close motion to end, so the closing popup is still drawn but
    // must let taps through.
    Step(2);
    Tap(*first.button);
    EXPECT_EQ(first.presses, 1);
}

TEST_F(PopupTest, TheCloseMotionEndsWithThePopupHidden) {
    first.Show("one");
    Step(2);
    EXPECT_LT(first.Root().Find("Panel")->LocalScale().x, 1.0f) << "the panel pops in";
    Settle();
    EXPECT_FLOAT_EQ(first.Root().Find("Panel")->LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(first.fader->GetColor().a, PopupFrame::FaderAlpha);

    // The middle of the background lies under the panel, so the tap goes near the top edge, clear
    // of it.
    Tap(*first.fader, {0.5f, 0.95f});
    EXPECT_EQ(ui.CurrentState(), &game) << "the dimmed background closes it";
    Step(2);
    EXPECT_TRUE(first.Root().ActiveSelf()) << "still shrinking away";
    // The closed event belongs to the end of the motion, not to the tap that starts it.
    EXPECT_EQ(first.closings, 0);
    Settle();
    EXPECT_FALSE(first.Root().ActiveSelf());
    EXPECT_FLOAT_EQ(first.fader->GetColor().a, 0.0f);
    EXPECT_EQ(first.closings, 1);
}

}  // namespace
}  // namespace tenfold
