/*
 * Checks how presses, moves and releases travel from the pointer router to interface nodes and to
 * sprites in the world. Most tests place cards whose handlers write what they hear into one shared
 * log, feed screen points to the router and compare the log with the expected order. Others count
 * button clicks, read a scroll offset or ask the scene directly what lies under a point. Layout
 * has to run before a point can hit an interface node, so those tests call LayoutAll or Update
 * first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/PointerInput.h"
#include "engine/Scene.h"
#include "engine/ScrollView.h"
#include "engine/SpriteRenderer.h"

namespace tenfold {
namespace {

// Writes down which handler heard what.
class Recorder : public PointerHandler {
public:
    Recorder(std::string name, std::vector<std::string>& log, bool takesDrag = false)
        : _name(std::move(name)), _log(log), _takesDrag(takesDrag) {}
    // Returning true claims the press, so the later events of this pointer come to this handler.
    bool OnPointerDown(const PointerEvent&) override {
        _log.push_back(_name + " down");
        return true;
    }
    void OnPointerUp(const PointerEvent&) override { _log.push_back(_name + " up"); }
    void OnPointerClick(const PointerEvent&) override { _log.push_back(_name + " click"); }
    // A refusal leaves no trace in the log, so tests see only drags that were taken.
    bool OnBeginDrag(const PointerEvent&) override {
        if (_takesDrag) {
            _log.push_back(_name + " begin drag");
        }
        return _takesDrag;
    }
    void OnDrag(const PointerEvent&) override { _log.push_back(_name + " drag"); }
    void OnEndDrag(const PointerEvent&) override { _log.push_back(_name + " end drag"); }

private:
    std::string _name;
    std::vector<std::string>& _log;
    bool _takesDrag;
};

class PointerInputTest : public ::testing::Test {
protected:
    PointerInputTest() {
        scene.SetScreen({720, 1280});
        // Shows 8 world units on either side of the centre, so 720 pixels span 16 units and one
        // unit is 45 pixels.
        scene.MainCamera().SetOrthographicSize(8.0f * 1280.0f / 720.0f);
    }

    // Adds a sprite with a collider of its own size. The handler is passed by address, so it must
    // live as long as input is sent to the card.
    SpriteRenderer& Card(std::string name, Vector2 position, int order, Recorder& handler) {
        auto& card = scene.World().AddChild<SpriteRenderer>(std::move(name));
        card.SetSize({1.5f, 2.25f});
        card.FitCollider();
        card.SetLocalPosition(position);
        card.SetSorting(0, order);
        card.SetPointerHandler(&handler);
        return card;
    }

    void Tap(Vector2 point) {
        input.Press(0, point);
        input.Release(0, point);
    }

    // The router is built on the scene, so the scene comes first and is destroyed last.
    Scene scene;
    PointerInput input{scene};
    std::vector<std::string> log;
};

TEST_F(PointerInputTest, TheTopmostColliderBySortingOrderTakesThePress) {
    Recorder lower("lower", log);
    Recorder upper("upper", log);
    // Added first on purpose: tree order alone would put the lower card on top.
    Card("upper", {0.5f, 0}, 5, upper);
    Card("lower", {0, 0}, 1, lower);
    // The upper card spans -0.25 to 1.25 across and the lower one -0.75 to 0.75, so 0.2 is on both
    // and -0.6 on the lower alone.
    const Vector2 overlap = scene.MainCamera().WorldToScreenPoint({0.2f, 0});
    Tap(overlap);
    EXPECT_EQ(log, (std::vector<std::string>{"upper down", "upper up", "upper click"}));
    log.clear();
    Tap(scene.MainCamera().WorldToScreenPoint({-0.6f, 0}));
    EXPECT_EQ(log, (std::vector<std::string>{"lower down", "lower up", "lower click"}));
}

TEST_F(PointerInputTest, TheUIStopsPointersBeforeTheBoard) {
    Recorder card("card", log);
    // Lies at the screen's centre, where the taps go; even a sorting order of 100 does not lift it
    // above the interface.
    Card("card", {0, 0}, 100, card);
    auto& blocker = scene.UI().AddChild<Image>("popup background");
    blocker.Stretch();
    blocker.SetRaycastTarget(true);
    scene.UI().LayoutAll();
    Tap({360, 640});
    EXPECT_TRUE(log.empty());
    // A group that lets pointers through hands them on to the board.
    blocker.EnsureGroup().blocksRaycasts = false;
    Tap({360, 640});
    EXPECT_EQ(log.front(), "card down");
}

TEST_F(PointerInputTest, BesideTheReferenceShapeOfAWideScreenPointersReachTheWorldOnly) {
    scene.SetScreen({1280, 800});
    // The layer is 450 pixels across in the middle; a strip reaching past its edges is not there beside it.
    auto& strip = scene.UI().AddChild<Image>("bar");
    // Negative insets widen the strip by 400 units, about 167 pixels, on each side, so it would
    // reach from about 248 to 1032.
    strip.Stretch(-400, 0, -400, 0);
    strip.SetRaycastTarget(true);
    scene.UI().LayoutAll();
    EXPECT_EQ(scene.PickUI({640, 400}), &strip);
    EXPECT_EQ(scene.PickUI({420, 400}), &strip);
    // Within the strip but left of the layer's edge at 415, so nothing is picked.
    EXPECT_EQ(scene.PickUI({400, 400}), nullptr);
    EXPECT_EQ(scene.PickUI({1200, 400}), nullptr);
}

TEST_F(PointerInputTest, ADragIsNoClickAndGoesToTheHandlerThatTakesIt) {
    Recorder card("card", log, true);
    Card("card", {0, 0}, 0, card);
    const Vector2 start = scene.MainCamera().WorldToScreenPoint({0, 0});
    input.Press(0, start);
    // Four pixels stay below the threshold and leave no entry. The move to 40 both begins the drag
    // and delivers its first step.
    input.Move(0, start + Vector2{4, 0});
    input.Move(0, start + Vector2{40, 0});
    input.Move(0, start + Vector2{80, 0});
    // The card is only about 34 pixels wide on either side of its centre, so the drag stays with
    // it after the pointer has left it. The end of the drag is told before the release, and no
    // click follows.
    input.Release(0, start + Vector2{80, 0});
    EXPECT_EQ(log, (std::vector<std::string>{"card down", "card begin drag", "card drag", "card drag",
                                             "card end drag", "card up"}));
}

TEST_F(PointerInputTest, APressedHandlerMaySetItsOwnDragThreshold) {
    // Drags past two pixels across, however far the router's own threshold is.
    class NearDrag : public Recorder {
    public:
        using Recorder::Recorder;
        bool PassesDragThreshold(const PointerEvent& event, bool) const override {
            // Only the sideways distance from the press point counts: the move by (0, 8) does not
            // pass, the one by (3, 8) does.
            return std::abs(event.position.x - event.pressPosition.x) > 2.0f;
        }
    };
    NearDrag card("card", log, true);
    Card("card", {0, 0}, 0, card);
    const Vector2 start = scene.MainCamera().WorldToScreenPoint({0, 0});
    input.Press(0, start);
    input.Move(0, start + Vector2{0, 8});
    input.Move(0, start + Vector2{3, 8});
    input.Release(0, start + Vector2{3, 8});
    EXPECT_EQ(log, (std::vector<std::string>{"card down", "card begin drag", "card drag", "card end drag", "card up"}));
}

TEST_F(PointerInputTest, WithMultiTouchOffASecondFingerIsIgnoredUntilTheFirstLifts) {
    Recorder left("left", log);
    Recorder right("right", log);
    Card("left", {-3, 0}, 0, left);
    Card("right", {3, 0}, 0, right);
    const Vector2 leftPoint = scene.MainCamera().WorldToScreenPoint({-3, 0});
    const Vector2 rightPoint = scene.MainCamera().WorldToScreenPoint({3, 0});
    for (const bool multiTouch : {true, false}) {
        SCOPED_TRACE(multiTouch ? "multi-touch on" : "multi-touch off");
        log.clear();
        input.SetMultiTouchEnabled(multiTouch);
        input.Press(1, leftPoint);
        input.Press(2, rightPoint);
        // With multi-touch off, the second finger's release must be dropped like its press, or the
        // right card would hear an up without a down.
        input.Release(2, rightPoint);
        input.Release(1, leftPoint);
        if (multiTouch) {
            EXPECT_EQ(log, (std::vector<std::string>{"left down", "right down", "right up", "right click", "left up",
                                                     "left click"}));
        } else {
            EXPECT_EQ(log, (std::vector<std::string>{"left down", "left up", "left click"}));
        }
        log.clear();
        // Uses pointer 0, a new one: once the first finger is up, the next press is taken in
        // either mode.
        Tap(rightPoint);
        EXPECT_EQ(log, (std::vector<std::string>{"right down", "right up", "right click"})) << "once the first lifts";
    }
}

TEST_F(PointerInputTest, ReleasingAwayFromThePressedButtonDoesNotClick) {
    auto& button = scene.UI().AddChild<Button>("button");
    button.Place({0.5f, 0.5f}, {0, 0}, {300, 120});
    scene.UI().LayoutAll();
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    input.Press(0, {360, 640});
    EXPECT_TRUE(button.IsHeld());
    // The button is 200 by 80 pixels on this screen, rows 600 to 680, so row 100 is well outside.
    // The release still ends the hold.
    input.Release(0, {360, 100});
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button.IsHeld());
    Tap({360, 640});
    EXPECT_EQ(clicks, 1);
    button.SetInteractable(false);
    Tap({360, 640});
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerInputTest, AButtonInsideAScrollViewLetsTheViewTakeTheDrag) {
    auto& view = scene.UI().AddChild<ScrollView>("list");
    view.Place({0.5f, 0.5f}, {0, 0}, {800, 600});
    view.SetContentHeight(2000);
    auto& row = view.Content().AddChild<Button>("row");
    row.SetAnchors({0, 1}, {1, 1});
    row.SetPivot({0.5f, 1.0f});
    row.SetSizeDelta({0, 200});
    int clicks = 0;
    row.onClick.AddListener([&] { ++clicks; });
    // Lays out the view and its row, so the press below finds them.
    scene.Update(0.0f);
    // The view is 600 units or 400 pixels high, so its top edge is at row 440 and this point, at
    // 480, is 40 pixels into the row.
    const Vector2 onRow{360, 640 - 600 * (720.0f / 1080.0f) / 2 + 40};
    input.Press(0, onRow);
    input.Move(0, onRow - Vector2{0, 30});
    input.Move(0, onRow - Vector2{0, 100});
    input.Release(0, onRow - Vector2{0, 100});
    EXPECT_EQ(clicks, 0);
    // A hundred pixels up at two thirds of a pixel per unit scrolls 150 units.
    EXPECT_NEAR(view.ScrollOffset(), 150.0f, 1.0f);
}

}  // namespace
}  // namespace tenfold
