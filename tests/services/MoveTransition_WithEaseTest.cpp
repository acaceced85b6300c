/*
 * Checks the slide that brings a view in from beyond one edge and takes it out again. UI states
 * drive it: activating a state opens or closes the view, the view starts its transition, and
 * tweens.Update moves the panel by hand-fed time. The view's opened and closed counters show when
 * a motion has ended. Some tests also call the transition directly, to cut into a motion that is
 * running.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "OpenCloseView.h"
#include "Vector2Printer.h"

#include "engine/Canvas.h"
#include "engine/Log.h"
#include "services/MoveTransition_WithEase.h"
#include "services/UIBehaviour.h"
#include "services/UIState.h"
#include "services/UISystem.h"

namespace tenfold {
namespace {

using test::OpenCloseView;

TEST(MoveTransitionTest, EachSideHidesTheRectangleBeyondItsEdgeWithAMargin) {
    // The margin is 100: a height of 1200 gives 1300 up or down, and a width of 800 gives 900 to
    // either side.
    const Vector2 size{800, 1200};
    const struct {
        Direction direction;
        Vector2 point;
    } cases[] = {
        {Direction::Top, {0, 1300}},
        {Direction::Right, {900, 0}},
        {Direction::Bottom, {0, -1300}},
        {Direction::Left, {-900, 0}},
    };
    for (const auto& item : cases) {
        EXPECT_EQ(MoveTransition_WithEase::InactivePoint(item.direction, size), item.point)
            << static_cast<int>(item.direction);
    }
    // 4 and -1 match none of the four sides and must throw instead of giving a point.
    EXPECT_THROW(MoveTransition_WithEase::InactivePoint(static_cast<Direction>(4), size), std::out_of_range);
    EXPECT_THROW(MoveTransition_WithEase::InactivePoint(static_cast<Direction>(-1), size), std::out_of_range);
}

// A full-screen panel on a 1080 by 1920 canvas that slides in from below and back out.
class MoveTransitionViewTest : public ::testing::Test {
protected:
    MoveTransitionViewTest() {
        canvas.SetScreen({1080, 1920});
        panel.Stretch();
        slide.duration = 0.5f;
        // The transition is in place before Enable, so it is there for the first opening.
        view.SetTransition(&slide);
        view.Enable();
    }
    // Far below the screen: its own height plus the margin.
    static constexpr Vector2 kHidden{0, -2020};

    // The order of these members matters: states need the UI system, the panel needs the canvas,
    // and the view needs both the panel and the menu state.
    TweenManager tweens;
    UISystem ui;
    UIState menu{ui, "Menu"};
    UIState game{ui, "Game"};
    Canvas canvas;
    UINode& panel = canvas.AddChild<UINode>("Panel");
    OpenCloseView view{ui, panel, {&menu}};
    MoveTransition_WithEase slide{tweens, Direction::Bottom};
};

TEST_F(MoveTransitionViewTest, SlidesInAndOutOverItsDurationWithALinearEase) {
    // Never laid out while hidden, the panel is still measured at the screen's full height.
    slide.InstantHide(view);
    EXPECT_EQ(panel.AnchoredPosition(), kHidden);
    menu.Activate();
    // Half of the 0.5 seconds with a linear ease gives half the way, a y of about -1010. The view
    // does not count as opened yet.
    tweens.Update(0.25f);
    EXPECT_NEAR(panel.AnchoredPosition().y, kHidden.y / 2, 0.5f);
    EXPECT_EQ(view.opened, 0);
    tweens.Update(0.25f);
    EXPECT_EQ(panel.AnchoredPosition(), (Vector2{0, 0}));
    EXPECT_EQ(view.opened, 1);

    game.Activate();
    tweens.Update(0.4f);
    EXPECT_TRUE(panel.ActiveSelf()) << "still on screen while it slides away";
    // Together with the 0.4 before, this completes the 0.5 seconds, and only then is the panel
    // switched off.
    tweens.Update(0.1f);
    EXPECT_EQ(panel.AnchoredPosition(), kHidden);
    EXPECT_FALSE(panel.ActiveSelf());
    EXPECT_EQ(view.closed, 1);
}

TEST_F(MoveTransitionViewTest, ANewSlideOrAnInstantPlaceStopsTheOneRunning) {
    menu.Activate();
    tweens.Update(0.5f);
    game.Activate();
    tweens.Update(0.2f);
    // Shown again halfway out: it comes back from where it is and stays.
    menu.Activate();
    // The first half second finishes the return. The second gives a leftover closing slide time to
    // show itself by moving the panel or counting a close.
    tweens.Update(0.5f);
    tweens.Update(0.5f);
    EXPECT_EQ(panel.AnchoredPosition(), (Vector2{0, 0}));
    EXPECT_TRUE(panel.ActiveSelf());
    EXPECT_EQ(view.closed, 0);

    slide.Deactivate(view);
    tweens.Update(0.1f);
    // The half second that follows would carry the panel to the hidden point if the slide out were
    // still running.
    slide.InstantShow(view);
    tweens.Update(0.5f);
    EXPECT_EQ(panel.AnchoredPosition(), (Vector2{0, 0}));
    slide.Activate(view);
    slide.InstantHide(view);
    tweens.Update(0.5f);
    EXPECT_EQ(panel.AnchoredPosition(), kHidden);
}

TEST_F(MoveTransitionViewTest, ABadDirectionOrARootWithoutRectangleHidesAtOnceWithALogLine) {
    std::vector<std::string> lines;
    const auto previous = Log::SetSink([&lines](LogLevel, const std::string& line) { lines.push_back(line); });
    menu.Activate();
    tweens.Update(0.5f);
    // 7 is no side, so there is no point to slide to. The panel is hidden with no tween update and
    // stays at its place.
    slide.direction = static_cast<Direction>(7);
    game.Activate();
    EXPECT_FALSE(panel.ActiveSelf());
    EXPECT_EQ(panel.AnchoredPosition(), (Vector2{0, 0}));
    EXPECT_EQ(view.closed, 1);

    Node plainRoot;
    // The game state is already active, so Enable opens this view at once. Its root is a plain
    // Node with nothing to slide, and the opening still has to be reported as finished.
    OpenCloseView plain(ui, plainRoot, {&game});
    plain.SetTransition(&slide);
    plain.Enable();
    EXPECT_EQ(plain.opened, 1);
    Log::SetSink(previous);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("[MoveTransition_WithEase] 'Panel'"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("not a UI rectangle"), std::string::npos) << lines[1];
}

}  // namespace
}  // namespace tenfold
