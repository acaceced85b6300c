/*
 * Presses and releases a pointer on a scene with one toggle and checks its state, its mark and
 * what its listener hears. The listener records the new state on each change, so the list shows
 * missing and surplus notifications alike.
 */
#include <gtest/gtest.h>

#include "engine/PointerInput.h"
#include "engine/Scene.h"
#include "engine/Toggle.h"

namespace tenfold {
namespace {

class ToggleTest : public ::testing::Test {
protected:
    // Members are built in the order declared, so the scene must stay ahead of the input and the
    // toggle that use it. The layout comes after placing, so that taps at half of 720 by 1280 find
    // the toggle there.
    ToggleTest() {
        scene.SetScreen({720, 1280});
        toggle.Place({0.5f, 0.5f}, {0, 0}, {120, 120});
        toggle.onValueChanged.AddListener([this] { changes.push_back(toggle.IsOn()); });
        scene.UI().LayoutAll();
    }
    // The toggle sits in the middle of the window.
    void Tap(Vector2 point = {360, 640}) {
        input.Press(0, point);
        input.Release(0, point);
    }

    Scene scene;
    PointerInput input{scene};
    Toggle& toggle = scene.UI().AddChild<Toggle>("Toggle");
    std::vector<bool> changes;
};

TEST_F(ToggleTest, ATapSwitchesItAndItsMarkShowsWhileOn) {
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_FALSE(toggle.Checkmark().ActiveSelf());
    Tap();
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_TRUE(toggle.Checkmark().ActiveSelf());
    Tap();
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_FALSE(toggle.Checkmark().ActiveSelf());
    // Setting the state it already has tells nobody.
    toggle.SetIsOn(false);
    toggle.SetIsOn(true);
    EXPECT_EQ(changes, (std::vector<bool>{true, false, true}));
}

TEST_F(ToggleTest, NoSwitchWhenNotInteractableOrReleasedElsewhere) {
    toggle.SetInteractable(false);
    Tap();
    toggle.SetInteractable(true);
    // The toggle's own flag is on again here, so this tap is stopped by the group alone.
    toggle.EnsureGroup().interactable = false;
    Tap();
    toggle.EnsureGroup().interactable = true;
    input.Press(0, {360, 640});
    // The release lies far above the toggle, so the press before it does not count as a tap.
    input.Release(0, {360, 100});
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_TRUE(changes.empty());
    // A tap on its mark is a tap on the toggle.
    Tap({360 + 25, 640 - 25});
    EXPECT_TRUE(toggle.IsOn());
}

}  // namespace
}  // namespace tenfold
