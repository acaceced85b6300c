/*
 * Checks two animation steps, one that moves a UI node and one that fades a picture. A step first
 * stores the target's state with SetStartValue, then plays with a parameter object, and
 * ResetAnimation puts the target back by the start kind in those parameters. With an unfit target
 * or parameters of another kind, Play gives null and starts no tween.
 */
#include <gtest/gtest.h>

#include "Vector2Printer.h"

#include "engine/Image.h"
#include "services/Anim_AnchoredMove.h"
#include "services/Anim_Fade_Graphic.h"
#include "services/Param_AnchoredMove.h"
#include "services/Param_Fade.h"

namespace tenfold {
namespace {

// Both steps run through these three kinds, with the same rule for where a reset leads.
const struct {
    TweenStartPosition kind;
    const char* name;
} kStartKinds[] = {
    {TweenStartPosition::CachedAtStart, "cached at start"},
    {TweenStartPosition::Current, "current"},
    {TweenStartPosition::Override, "override"},
};

TEST(Anim_AnchoredMoveTest, PlaysToTheEndValueAndResetsByItsStartKind) {
    for (const auto& item : kStartKinds) {
        TweenManager tweens;
        UINode badge;
        badge.SetAnchoredPosition({10, 20});
        Anim_AnchoredMove step(tweens, &badge);
        Param_AnchoredMove move;
        move.Duration = 0.4f;
        move.StartPosition = {-5, -6};
        move.EndValue = {100, 50};
        move.StartValue = item.kind;
        ASSERT_TRUE(step.CheckParameter(move));
        // The position {10, 20} is stored before the move starts; stored later, it would no longer
        // be the original one.
        step.SetStartValue();
        auto running = step.Play(move);
        ASSERT_NE(running, nullptr) << item.name;
        // Half of the 0.4 seconds, so the tween must still be running; the second half brings it
        // to its end value.
        tweens.Update(0.2f);
        EXPECT_TRUE(running->IsPlaying()) << item.name;
        tweens.Update(0.2f);
        EXPECT_EQ(badge.AnchoredPosition(), (Vector2{100, 50})) << item.name;
        step.ResetAnimation(move);
        // Override goes to the parameter's own start, and current leaves the badge where the move
        // ended. The cached kind returns to the stored {10, 20}.
        const Vector2 expected = item.kind == TweenStartPosition::Override  ? Vector2{-5, -6}
                                 : item.kind == TweenStartPosition::Current ? Vector2{100, 50}
                                                                            : Vector2{10, 20};
        EXPECT_EQ(badge.AnchoredPosition(), expected) << item.name;
    }
}

TEST(Anim_AnchoredMoveTest, NeedsAUIRectangleAndItsOwnKindOfParameters) {
    TweenManager tweens;
    UINode badge;
    badge.SetAnchoredPosition({10, 20});
    Anim_AnchoredMove step(tweens, &badge);
    Param_Fade fade;
    fade.StartValue = TweenStartPosition::Override;
    EXPECT_FALSE(step.CheckParameter(fade));
    EXPECT_EQ(step.Play(fade), nullptr);
    step.SetStartValue();
    // The badge is moved away after the position was stored, so that the reset has something
    // visible to undo.
    badge.SetAnchoredPosition({0, 0});
    // Parameters of another kind carry no start position to override with: the cached one is used.
    step.ResetAnimation(fade);
    EXPECT_EQ(badge.AnchoredPosition(), (Vector2{10, 20}));

    Node worldNode;
    // A plain Node has no anchored position to move, so it is refused in the same way as a missing
    // target.
    Anim_AnchoredMove worldStep(tweens, &worldNode);
    Anim_AnchoredMove noTarget(tweens, nullptr);
    const Param_AnchoredMove move;
    EXPECT_EQ(worldStep.Play(move), nullptr);
    EXPECT_EQ(noTarget.Play(move), nullptr);
    // With no target, storing and resetting have nothing to act on and must simply return.
    noTarget.SetStartValue();
    noTarget.ResetAnimation(move);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST(Anim_Fade_GraphicTest, FadesThePictureAndResetsByItsStartKind) {
    const Color original = Color::FromRgb(0x336699);
    // Half transparent and of another colour than the original, so that a reset to the wrong one
    // of the two would show.
    const Color start = Color::FromRgb(0xFF0000, 0.5f);
    for (const auto& item : kStartKinds) {
        TweenManager tweens;
        Node holder;
        Image& picture = holder.AddChild<Image>("Picture");
        picture.SetColor(original);
        Anim_Fade_Graphic step(tweens, &holder, &picture);
        Param_Fade fade;
        fade.Duration = 0.2f;
        fade.StartColor = start;
        fade.EndColor = Color::Clear();
        fade.StartValue = item.kind;
        ASSERT_TRUE(step.CheckParameter(fade));
        step.SetStartValue();
        auto running = step.Play(fade);
        ASSERT_NE(running, nullptr) << item.name;
        // The tween is registered under the picture and not under the holder, so it can be looked
        // up by the object it changes.
        EXPECT_TRUE(tweens.IsTweening(&picture)) << "the picture is the fade's target";
        tweens.Update(0.2f);
        EXPECT_FLOAT_EQ(picture.GetColor().a, 0.0f) << item.name;
        step.ResetAnimation(fade);
        // The same rule as for the move: current keeps the clear colour at which the fade ended.
        const Color expected = item.kind == TweenStartPosition::Override  ? start
                               : item.kind == TweenStartPosition::Current ? Color::Clear()
                                                                          : original;
        EXPECT_EQ(picture.GetColor(), expected) << item.name;
    }
}

TEST(Anim_Fade_GraphicTest, NeedsATargetAPictureAndFadeParameters) {
    TweenManager tweens;
    Node holder;
    Image& picture = holder.AddChild<Image>("Picture");
    const Param_Fade fade;
    const Param_AnchoredMove move;
    Anim_Fade_Graphic step(tweens, &holder, &picture);
    EXPECT_FALSE(step.CheckParameter(move));
    EXPECT_EQ(step.Play(move), nullptr);
    // A picture alone is not enough: without a target node the step does not play, even though
    // there is something to fade.
    Anim_Fade_Graphic noTarget(tweens, nullptr, &picture);
    Anim_Fade_Graphic noPicture(tweens, &holder, nullptr);
    EXPECT_EQ(noTarget.Play(fade), nullptr);
    EXPECT_EQ(noPicture.Play(fade), nullptr);
    // Without a picture there is no colour to store or restore, and both calls have to pass
    // quietly.
    noPicture.SetStartValue();
    noPicture.ResetAnimation(fade);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

}  // namespace
}  // namespace tenfold
