/*
 * Switches a selection between two effect views and checks which content node is active, including
 * for a view that has been disabled and enabled again.
 */
#include <gtest/gtest.h>

#include "board/BackgroundEffectView.h"
#include "engine/Dispatcher.h"

namespace tenfold {
namespace {

// Two effects over one selection: each shows exactly while it is the selected one, and only while it listens.
TEST(BackgroundEffectViewTest, AnEffectShowsExactlyWhileItIsSelectedAndStopsFollowingWhenDisabled) {
    Dispatcher dispatcher;
    StringVariable selected(dispatcher, "SelectedBackgroundEffect", "snow");
    Node snowContent("Snow");
    Node leavesContent("Leaves");
    BackgroundEffectView snow({"snow", snowContent, selected});
    BackgroundEffectView leaves({"leaves", leavesContent, selected});

    snow.OnEnable();
    // Enabling applies the current selection directly, with no dispatcher update in between.
    leaves.OnEnable();
    EXPECT_TRUE(snowContent.ActiveSelf());
    EXPECT_FALSE(leavesContent.ActiveSelf());

    selected.SetValue("leaves");
    // A changed value reaches the listening views when the dispatcher updates.
    dispatcher.Update();
    EXPECT_FALSE(snowContent.ActiveSelf());
    EXPECT_TRUE(leavesContent.ActiveSelf());

    leaves.OnDisable();
    selected.SetValue("");
    dispatcher.Update();
    EXPECT_FALSE(snowContent.ActiveSelf()) << "no effect is selected";
    EXPECT_TRUE(leavesContent.ActiveSelf()) << "a disabled view no longer follows the selection";

    // The content is still active from before the view was disabled; enabling compares it with the
    // selection again.
    leaves.OnEnable();
    EXPECT_FALSE(leavesContent.ActiveSelf()) << "re-evaluated on becoming active";
}

}  // namespace
}  // namespace tenfold
