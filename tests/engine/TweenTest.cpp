/*
 * Advances tweens, sequences and animator clips with fixed time steps and compares node values
 * with ones worked out by hand. A TweenManager creates the tweens and moves them on in Update,
 * writing to the nodes they target. A sequence takes tweens over and runs them on its own
 * timeline, while an animator builds a clip's tween anew when it is played. Tests that check
 * values partway through mostly set a linear ease, so that the expected number is plain
 * proportion.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/tween/Animator.h"
#include "engine/tween/TweenManager.h"

namespace tenfold {
namespace {

constexpr float kStep = 0.1f;

// Runs whole frames, so ten with the default step make about one second.
void Frames(TweenManager& tweens, int frames, float step = kStep) {
    for (int i = 0; i < frames; ++i) {
        tweens.Update(step);
    }
}

TEST(EaseTest, CurvesHitTheirKnownPoints) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // The middle values follow from the formulas: out-quad at 0.5 is 1 - 0.5 * 0.5 = 0.75, and
    // out-cubic is 1 - 0.125 = 0.875.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},  {Ease::OutQuad, 0.5f, 0.75f},   {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutBack, 0.0f, 0.0f},   {Ease::OutBack, 1.0f, 1.0f},    {Ease::InBack, 1.0f, 1.0f},
        {Ease::InOutSine, 0.5f, 0.5f}, {Ease::OutCubic, 0.5f, 0.875f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f) << static_cast<int>(c.ease) << " at " << c.t;
    }
    // Back eases overshoot: out-back passes the end before settling, in-back dips below the start first.
    EXPECT_GT(Evaluate(Ease::OutBack, 0.7f), 1.0f);
    EXPECT_LT(Evaluate(Ease::InBack, 0.3f), 0.0f);
}

TEST(EaseTest, FlashGoesBackAndForthTheGivenNumberOfTimes) {
    // The count splits the time into legs that go out and back by turns. With two, 0.25 is halfway
    // out, 0.5 the far end and 0.75 halfway back. An odd count therefore finishes at the far end,
    // an even one at the start.
    EXPECT_NEAR(Evaluate(Ease::Flash, 0.25f, 2), 0.5f, 1e-5f);
    EXPECT_NEAR(Evaluate(Ease::Flash, 0.5f, 2), 1.0f, 1e-5f);
    EXPECT_NEAR(Evaluate(Ease::Flash, 0.75f, 2), 0.5f, 1e-5f);
    EXPECT_NEAR(Evaluate(Ease::Flash, 1.0f, 2), 0.0f, 1e-5f);
    EXPECT_NEAR(Evaluate(Ease::Flash, 1.0f, 3), 1.0f, 1e-5f);
}

TEST(TweenTest, MoveFollowsItsEaseAtFixedSteps) {
    TweenManager tweens;
    Node node;
    node.SetLocalPosition({0, 0});
    tweens.Move(node, {10, 20}, 1.0f)->SetEase(Ease::Linear);
    Frames(tweens, 3);
    EXPECT_NEAR(node.LocalPosition().x, 3.0f, 1e-4f);
    EXPECT_NEAR(node.LocalPosition().y, 6.0f, 1e-4f);
    Frames(tweens, 7);
    // The comparison is exact, so the last step must set the target itself and not a sum of
    // rounded steps.
    EXPECT_EQ(node.LocalPosition(), (Vector2{10, 20}));
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST(TweenTest, StartValueIsTakenWhenTheDelayEnds) {
    TweenManager tweens;
    Node node;
    tweens.Scale(node, 2.0f, 0.5f)->SetEase(Ease::Linear).SetDelay(0.3f);
    Frames(tweens, 2);
    // The change falls at 0.2 s, before the delay is over. Had the tween read its start when it
    // was created, at scale 1, the result would be 1.2 and not 0.4.
    node.SetLocalScale({0, 0});
    Frames(tweens, 2);
    // Began at 0.3 s from scale 0; 0.1 s into a 0.5 s tween.
    EXPECT_NEAR(node.LocalScale().x, 0.4f, 1e-4f);
}

TEST(TweenTest, KillStopsWhereItIsAndCompleteJumpsToTheEnd) {
    TweenManager tweens;
    Node killed;
    Node completed;
    int killedCallbacks = 0;
    int completedCallbacks = 0;
    tweens.Rotate(killed, 90.0f, 1.0f)->SetEase(Ease::Linear).OnComplete([&] { ++killedCallbacks; });
    tweens.Rotate(completed, 90.0f, 1.0f)->SetEase(Ease::Linear).OnComplete([&] { ++completedCallbacks; });
    Frames(tweens, 5);
    EXPECT_EQ(tweens.Kill(&killed), 1);
    // Completing sets the end value and calls back at once. The ten frames that follow must not
    // call back a second time.
    EXPECT_EQ(tweens.Complete(&completed), 1);
    Frames(tweens, 10);
    // Five steps of a one-second turn to 90 degrees reach 45, where the kill leaves the node.
    EXPECT_NEAR(killed.LocalRotation(), 45.0f, 1e-3f);
    EXPECT_EQ(killedCallbacks, 0);
    EXPECT_FLOAT_EQ(completed.LocalRotation(), 90.0f);
    EXPECT_EQ(completedCallbacks, 1);
    EXPECT_FALSE(tweens.IsTweening(&killed));
}

TEST(TweenTest, YoyoLoopsEndWhereTheyBeganAfterAnEvenCount) {
    TweenManager tweens;
    Node node;
    // Each loop lasts 0.5 s, so x is 4 at 0.5 s. At 0.7 s the way back is 0.4 done, which gives 4
    // * 0.6 = 2.4, and at 1.0 s it is back at 0.
    tweens.Move(node, {4, 0}, 0.5f)->SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
    Frames(tweens, 5);
    EXPECT_NEAR(node.LocalPosition().x, 4.0f, 1e-4f);
    Frames(tweens, 2);
    EXPECT_NEAR(node.LocalPosition().x, 2.4f, 1e-4f);
    Frames(tweens, 3);
    EXPECT_NEAR(node.LocalPosition().x, 0.0f, 1e-4f);
}

TEST(TweenTest, PunchSwingsAndComesToRest) {
    TweenManager tweens;
    Node node;
    tweens.PunchScale(node, {0.5f, 0.5f}, 1.0f, 4, 1.0f);
    float largest = 1.0f;
    float smallest = 1.0f;
    // Nine steps stop short of the end, so the extremes come from the swing itself. The tenth must
    // then bring the scale back to exactly 1.
    for (int i = 0; i < 9; ++i) {
        tweens.Update(kStep);
        largest = std::max(largest, node.LocalScale().x);
        smallest = std::min(smallest, node.LocalScale().x);
    }
    EXPECT_GT(largest, 1.2f);
    EXPECT_LT(smallest, 0.95f);
    tweens.Update(kStep);
    EXPECT_EQ(node.LocalScale(), (Vector2{1, 1}));
}

TEST(TweenTest, PathRunsAtEvenSpeedThroughItsWaypoints) {
    TweenManager tweens;
    Node node;
    // Time is shared out by length and not by waypoint. An equal share for each leg would put the
    // node at (3, 0) after half the time.
    tweens.Path(node, {{3, 0}, {3, 1}}, 1.0f);
    Frames(tweens, 5);
    // Half of a path four units long is two units along the first leg.
    EXPECT_NEAR(node.LocalPosition().x, 2.0f, 1e-3f);
    EXPECT_NEAR(node.LocalPosition().y, 0.0f, 1e-3f);
    Frames(tweens, 5);
    EXPECT_EQ(node.LocalPosition(), (Vector2{3, 1}));
}

TEST(TweenTest, FadeMakesAGroupWhenTheNodeHasNone) {
    TweenManager tweens;
    Node node;
    tweens.Fade(node, 0.0f, 0.2f)->SetEase(Ease::Linear);
    Frames(tweens, 1);
    // The tween adds the missing group itself. From full alpha, half of the 0.2 s fade leaves 0.5.
    ASSERT_NE(node.Group(), nullptr);
    EXPECT_NEAR(node.Group()->alpha, 0.5f, 1e-4f);
}

TEST(TweenTest, ATweenOfADestroyedNodeStopsSilently) {
    TweenManager tweens;
    int completions = 0;
    {
        // The node dies 0.1 s into a 0.5 s tween. The ten frames after the block would be enough
        // to finish it, so a tween still running would touch a dead node or call back.
        Node node;
        tweens.Move(node, {1, 1}, 0.5f)->OnComplete([&] { ++completions; });
        Frames(tweens, 1);
    }
    Frames(tweens, 10);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST(SequenceTest, AppendJoinIntervalsAndCallbacksFollowTheTimeline) {
    TweenManager tweens;
    Node first;
    Node second;
    std::vector<std::string> log;
    auto sequence = tweens.NewSequence();
    // Join starts the second move together with the first, at 0 s, and what is appended next waits
    // for the longer of them. The moves thus end at 0.2 and 0.4 s, the interval runs to 0.6 s, and
    // the last callback fires there.
    sequence->AppendCallback([&] { log.push_back("start"); })
        .Append(tweens.Move(first, {1, 0}, 0.2f))
        .Join(tweens.Move(second, {0, 1}, 0.4f))
        .AppendInterval(0.2f)
        .AppendCallback([&] { log.push_back("after interval"); });
    sequence->OnComplete([&] { log.push_back("complete"); });
    EXPECT_FLOAT_EQ(sequence->Duration(), 0.6f);
    // The sequence drives the tweens inside it; the manager only runs the sequence.
    Frames(tweens, 1);
    EXPECT_EQ(tweens.ActiveCount(), 1u);
    EXPECT_EQ(log, (std::vector<std::string>{"start"}));
    Frames(tweens, 3);
    EXPECT_EQ(first.LocalPosition(), (Vector2{1, 0}));
    EXPECT_EQ(second.LocalPosition(), (Vector2{0, 1}));
    EXPECT_EQ(log.size(), 1u);
    // This goes on to 0.7 s, past the end at 0.6, so that rounding in the summed steps cannot hold
    // back the last callback.
    Frames(tweens, 3);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "after interval", "complete"}));
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST(SequenceTest, CompleteSkipsInnerCallbacksUnlessAsked) {
    TweenManager tweens;
    Node node;
    int inner = 0;
    int done = 0;
    auto quiet = tweens.NewSequence();
    quiet->Append(tweens.Move(node, {5, 0}, 1.0f)).AppendCallback([&] { ++inner; }).OnComplete([&] { ++done; });
    // No frame has run, so this call alone must bring the node to its end. The sequence's own
    // completion callback still fires, although the one inside it is skipped.
    quiet->Complete();
    EXPECT_EQ(node.LocalPosition(), (Vector2{5, 0}));
    EXPECT_EQ(inner, 0);
    EXPECT_EQ(done, 1);

    auto loud = tweens.NewSequence();
    loud->AppendInterval(1.0f).AppendCallback([&] { ++inner; });
    loud->Complete(true);
    EXPECT_EQ(inner, 1);
}

TEST(SequenceTest, PrependIntervalDelaysEverything) {
    TweenManager tweens;
    Node node;
    auto sequence = tweens.NewSequence();
    auto move = tweens.Move(node, {1, 0}, 0.2f);
    move->SetEase(Ease::Linear);
    // The interval also shifts what was appended earlier: the move now runs from 0.3 to 0.5 s, so
    // at 0.4 s it is half done.
    sequence->Append(move).PrependInterval(0.3f);
    Frames(tweens, 4);
    EXPECT_NEAR(node.LocalPosition().x, 0.5f, 1e-4f);
}

TEST(AnimatorTest, PlayingAClipStopsTheOneBefore) {
    TweenManager tweens;
    Node node;
    Animator animator(tweens);
    // A clip is a function that makes a fresh tween each time it is played, so the node it
    // captures by reference must outlive the animator's use of it.
    animator.AddClip("grow", [&](TweenManager& t) { return t.Scale(node, 2.0f, 1.0f); });
    animator.AddClip("spin", [&](TweenManager& t) { return t.Rotate(node, 180.0f, 0.2f); });
    animator.Play("grow");
    Frames(tweens, 2);
    const Vector2 grownSoFar = node.LocalScale();
    animator.Play("spin");
    // Half a second finishes the 0.2 s spin, and is long enough for the scale to have moved on if
    // "grow" were still running.
    Frames(tweens, 5);
    EXPECT_EQ(node.LocalScale(), grownSoFar);
    EXPECT_FLOAT_EQ(node.LocalRotation(), 180.0f);
    // The name of the last clip stays after it has ended, so only IsPlaying tells whether it still
    // runs.
    EXPECT_EQ(animator.CurrentState(), "spin");
    EXPECT_FALSE(animator.IsPlaying());
    EXPECT_EQ(animator.Play("missing"), nullptr);
}

}  // namespace
}  // namespace tenfold
