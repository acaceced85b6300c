/*
 * Checks the node tree and the layout built on it: transforms, activity, sibling order, anchored
 * rectangles, the canvas's fit to a screen, and rows of children. The layout tests give a canvas a
 * screen size, add nodes, run LayoutAll and compare positions in canvas units. Canvas units have
 * their origin at the bottom left with y pointing up, while screen pixels count down from the top.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Canvas.h"
#include "engine/LayoutGroup.h"
#include "engine/Node.h"
#include "engine/UINode.h"

namespace tenfold {
namespace {

void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

TEST(NodeTest, WorldPositionComposesParentTransforms) {
    Node root;
    root.SetLocalPosition({10, 0});
    root.SetLocalRotation(90.0f);
    root.SetLocalScale({2, 2});
    Node& child = root.AddChild<Node>("child");
    child.SetLocalPosition({1, 0});
    // The parent's scale comes first, then its rotation, then its position: (1, 0) becomes (2, 0),
    // then (0, 2), then (10, 2).
    ExpectNear(child.WorldPosition(), {10, 2});
    child.SetWorldPosition({10, 4});
    // The same steps undone: (10, 4) less (10, 0) is (0, 4), turned back (4, 0), halved (2, 0).
    ExpectNear(child.LocalPosition(), {2, 0});
}

TEST(NodeTest, ActiveListenersHearChangesOfTheHierarchy) {
    Node root;
    Node& middle = root.AddChild<Node>();
    Node& leaf = middle.AddChild<Node>();
    std::vector<bool> heard;
    leaf.AddActiveListener([&](bool active) { heard.push_back(active); });
    root.SetActive(false);
    leaf.SetActive(false);  // already hidden by its parent: nothing changes on screen
    // The leaf is still switched off itself, so showing the root again is not heard; only the next
    // line brings it back.
    root.SetActive(true);
    leaf.SetActive(true);
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
    EXPECT_TRUE(leaf.ActiveInHierarchy());
}

TEST(NodeTest, FindAndSiblingOrder) {
    Node root;
    Node& a = root.AddChild<Node>("a");
    root.AddChild<Node>("b");
    a.SetAsLastSibling();
    EXPECT_EQ(a.SiblingIndex(), 1);
    EXPECT_EQ(root.Find("b")->SiblingIndex(), 0);
    EXPECT_EQ(root.Find("missing"), nullptr);
    // Detaching hands ownership to the caller, so the reference to the node stays valid while this
    // pointer lives.
    auto detached = root.DetachChild(a);
    EXPECT_EQ(detached.get(), &a);
    EXPECT_EQ(root.Children().size(), 1u);
}

TEST(UINodeTest, AnchorsPivotAndSizeDeltaPlaceTheRectangle) {
    Canvas canvas;
    canvas.SetScreen({720, 1280});
    // 720 pixels show the 1080 reference width, so the canvas is 1920 units high.
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 720.0f / 1080.0f);
    ExpectNear(canvas.RectSize(), {1080, 1920});

    UINode& topBar = canvas.AddChild<UINode>("top bar");
    // Anchors at both sides of the top edge make the width follow the parent; a size delta of 0
    // across adds nothing, and the pivot at the top lets the 200 units hang down.
    topBar.SetAnchors({0, 1}, {1, 1});
    topBar.SetPivot({0.5f, 1.0f});
    topBar.SetSizeDelta({0, 200});
    UINode& panel = canvas.AddChild<UINode>("panel");
    panel.Place({0.5f, 1.0f}, {-335, -310}, {300, 100});
    canvas.LayoutAll();

    Vector2 corners[4];
    topBar.GetWorldCorners(corners);
    // Corner 0 is the bottom left and corner 2 the top right.
    ExpectNear(corners[0], {0, 1720});
    ExpectNear(corners[2], {1080, 1920});
    ExpectNear(panel.WorldPosition(), {540 - 335, 1920 - 310});

    // A taller screen keeps the width and grows the height.
    canvas.SetScreen({720, 1560});
    topBar.GetWorldCorners(corners);
    // LayoutAll is not called again here: the corners must be right after SetScreen alone. 1560
    // pixels at 1.5 units each are 2340 units.
    ExpectNear(corners[0], {0, 1560 * 1.5f - 200});
}

TEST(UINodeTest, AScreenWiderThanTheReferenceShapeGetsItCentred) {
    struct Case {
        Vector2 screen;
        Rect area;
    };
    // The reference shape is 9 by 16: 800 pixels high hold 450 across, 1080 hold 607.5; a narrower screen is all
    // the layer's.
    const Case cases[] = {{{1280, 800}, {415, 0, 450, 800}},
                          {{1920, 1080}, {656.25f, 0, 607.5f, 1080}},
                          {{720, 480}, {225, 0, 270, 480}},
                          {{1080, 2400}, {0, 0, 1080, 2400}}};
    for (const auto& c : cases) {
        Canvas canvas;
        canvas.SetScreen(c.screen);
        EXPECT_EQ(canvas.AreaPixels(), c.area) << c.screen.x;
        EXPECT_FLOAT_EQ(canvas.ScaleFactor(), c.area.width / 1080.0f);
        // The layer's corners land on the area's.
        ExpectNear(canvas.CanvasToScreen().Apply({0, 0}), {c.area.x, c.screen.y});
        ExpectNear(canvas.CanvasToScreen().Apply(canvas.RectSize()), {c.area.x + c.area.width, 0});
        // The safe area (here the whole screen) reaches past the layer on both sides by the same amount.
        const Rect safe = canvas.SafeArea();
        // On the 1280 by 800 screen the scale is 450/1080, so the 415 pixels beside the area are
        // 996 units, and the safe area runs from -996 to 2076.
        EXPECT_NEAR(safe.x, -c.area.x / canvas.ScaleFactor(), 1e-2f);
        EXPECT_NEAR(safe.x + safe.width, 1080.0f - safe.x, 1e-2f);
    }
}

TEST(UINodeTest, SafeAreaIsGivenInCanvasUnits) {
    Canvas canvas;
    canvas.SetScreen({1080, 2340}, {0, 90, 1080, 2200});
    const Rect safe = canvas.SafeArea();
    // Measured from the bottom: 2340 - 90 - 2200 leaves 50 below the safe area. The scale is 1
    // here.
    EXPECT_FLOAT_EQ(safe.y, 50.0f);
    EXPECT_FLOAT_EQ(safe.height, 2200.0f);
}

TEST(LayoutGroupTest, RowsCentreTheirActiveChildren) {
    Canvas canvas;
    LayoutGroup& row = canvas.AddChild<LayoutGroup>(LayoutAxis::Horizontal, 20.0f);
    row.Place({0.5f, 0.5f}, {0, 0}, {1000, 100});
    UINode& left = row.AddChild<UINode>();
    UINode& hidden = row.AddChild<UINode>();
    UINode& right = row.AddChild<UINode>();
    left.SetSizeDelta({200, 80});
    hidden.SetSizeDelta({500, 80});
    hidden.SetActive(false);
    right.SetSizeDelta({300, 80});
    canvas.LayoutAll();
    // The hidden child takes neither width nor gap. 200 + 20 + 300 is 520, so the row starts at
    // -260 and the centres fall at -160 and 110.
    EXPECT_NEAR(left.LocalPosition().x, -160.0f, 1e-3f);
    EXPECT_NEAR(right.LocalPosition().x, 110.0f, 1e-3f);
}

TEST(LayoutGroupTest, ALimitOfItemsPerLineWrapsIntoLinesCentredAsAWhole) {
    Canvas canvas;
    LayoutGroup& rows = canvas.AddChild<LayoutGroup>(LayoutAxis::Horizontal, 20.0f);
    rows.Place({0.5f, 0.5f}, {0, 0}, {1000, 400});
    rows.SetItemsPerLine(2);
    std::vector<UINode*> items;
    for (int i = 0; i < 3; ++i) {
        items.push_back(&rows.AddChild<UINode>());
        items.back()->SetSizeDelta({200, i == 0 ? 100.0f : 60.0f});
    }
    canvas.LayoutAll();
    // Lines of 100 and 60 with a gap of 20: 180 tall, the first line's middle 40 above the centre.
    EXPECT_NEAR(items[0]->LocalPosition().x, -110.0f, 1e-3f);
    EXPECT_NEAR(items[1]->LocalPosition().x, 110.0f, 1e-3f);
    EXPECT_NEAR(items[2]->LocalPosition().x, 0.0f, 1e-3f);
    // Items of different heights share the middle of their line. The second line's middle is at
    // -60, 100 below the first's at 40.
    EXPECT_NEAR(items[0]->LocalPosition().y, items[1]->LocalPosition().y, 1e-3f);
    EXPECT_NEAR(items[0]->LocalPosition().y - items[2]->LocalPosition().y, 100.0f, 1e-3f);
}

}  // namespace
}  // namespace tenfold
