/*
 * Checks how a view mirrors its target, or moves it to the other side, according to the
 * right-handed variable. A change set on the variable reaches the view when the dispatcher
 * updates, and work the view puts off to a later frame runs in the routines, so Frame drives both.
 * Activating the target or building the view applies the hand at once, without a frame.
 */
#include "board/SwitchableHandModeView.h"

#include <gtest/gtest.h>

#include "engine/UINode.h"

namespace tenfold {
namespace {

class HandModeViewTest : public ::testing::Test {
protected:
    // The dispatcher goes first, so a routine started by a change can already run in the same
    // frame.
    void Frame() {
        dispatcher.Update();
        routines.Update(1.0f / 60.0f);
    }

    Dispatcher dispatcher;
    RoutineRunner routines;
    BoolVariable rightHanded{dispatcher, "right_handed_mode", true};
};

TEST_F(HandModeViewTest, TheMirrorFollowsTheHandOnActivationAndAtEveryChange) {
    Node content("Content");
    // Unequal scales show that the mirror flips only the sign of x and keeps its size, and leaves
    // y alone.
    content.SetLocalScale({2.0f, 3.0f});
    rightHanded.SetValue(false);
    // Delivers the change before the view exists, so what follows comes from building the view and
    // not from a notification.
    dispatcher.Update();
    SwitchableHandModeView view({.target = content, .rightHandedModeVariable = rightHanded, .routines = routines});
    EXPECT_FLOAT_EQ(content.LocalScale().x, -2.0f);
    // Undoes the mirror by hand, as other code setting the scale would; the next frame has to put
    // it back.
    content.SetLocalScale({2.0f, 3.0f});
    Frame();
    EXPECT_FLOAT_EQ(content.LocalScale().x, -2.0f) << "and again on the next frame";
    EXPECT_FLOAT_EQ(content.LocalScale().y, 3.0f);

    rightHanded.SetValue(true);
    Frame();
    EXPECT_FLOAT_EQ(content.LocalScale().x, 2.0f);

    // Inactive, it no longer listens; active again, it catches up before it is drawn.
    content.SetActive(false);
    rightHanded.SetValue(false);
    Frame();
    EXPECT_FLOAT_EQ(content.LocalScale().x, 2.0f);
    content.SetActive(true);
    // No frame has run since SetActive, so the activation itself turned the mirror.
    EXPECT_FLOAT_EQ(content.LocalScale().x, -2.0f);
}

TEST_F(HandModeViewTest, WhatWouldTurnTheMirrorBackIsSettledOnlyWhenTheMirrorTurns) {
    Node card("Card");
    SwitchableHandModeView view({.target = card, .rightHandedModeVariable = rightHanded, .routines = routines});
    int settled = 0;
    // The callback runs before the mirror turns; the count shows that it is skipped when the scale
    // already suits the hand.
    view.SetBeforeReload([&] { ++settled; });
    view.ReloadBoardForHand();
    EXPECT_EQ(settled, 0) << "already the right way round";
    rightHanded.SetValue(false);
    Frame();
    EXPECT_EQ(settled, 1);
    EXPECT_FLOAT_EQ(card.LocalScale().x, -1.0f);
}

TEST_F(HandModeViewTest, AnAnchoredRectangleMovesToTheHandsSideByItsAlignment) {
    // The button starts at 120. Left means -120 for the right hand and changes sign for the left
    // hand, Right is the opposite, and Center gives 0.
    const struct {
        SwitchableHandModeView::Align align;
        bool rightHandedMode;
        float expectedX;
    } cases[] = {
        {SwitchableHandModeView::Align::Left, true, -120.0f},
        {SwitchableHandModeView::Align::Left, false, 120.0f},
        {SwitchableHandModeView::Align::Right, true, 120.0f},
        {SwitchableHandModeView::Align::Right, false, -120.0f},
        {SwitchableHandModeView::Align::Center, false, 0.0f},
    };
    for (const auto& test : cases) {
        // A new button for each case, because the view overwrites the position it is given.
        UINode button("Button");
        button.SetAnchoredPosition({120.0f, 40.0f});
        rightHanded.SetValue(test.rightHandedMode);
        dispatcher.Update();
        SwitchableHandModeView view({.target = button, .rightHandedModeVariable = rightHanded, .routines = routines},
                                    true, test.align);
        EXPECT_FLOAT_EQ(button.AnchoredPosition().x, test.expectedX) << int(test.align) << " " << test.rightHandedMode;
        EXPECT_FLOAT_EQ(button.AnchoredPosition().y, 40.0f);
    }
}

TEST_F(HandModeViewTest, ADestroyedViewLeavesTheTargetAlone) {
    Node content("Content");
    { SwitchableHandModeView view({.target = content, .rightHandedModeVariable = rightHanded, .routines = routines}); }
    rightHanded.SetValue(false);
    // Two frames, so that both the change and anything the view had put off would have had their
    // turn.
    Frame();
    Frame();
    EXPECT_FLOAT_EQ(content.LocalScale().x, 1.0f);
}

}  // namespace
}  // namespace tenfold
