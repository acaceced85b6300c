/*
 * Checks the flights of collected coins: each play event takes a free emitter, reports a share for
 * each particle that arrives, and calls back when its time is over. While any flight is under way
 * the screen is locked and the field pulls. Tests start flights with Fly and move time with
 * Seconds, which steps the animation and its emitters by hand. The last test covers the point that
 * writes the flights' destination into the shared field.
 */
#include "ProgressionFixture.h"
#include "flow/ScreenLock.h"
#include "progression/rewards/UI_CollectableAnimation.h"
#include "progression/rewards/UI_CollectableTargetPoint.h"

namespace tenfold {
namespace {

// The coins' animation on a bare canvas: three pooled emitters, flights started through its channel.
class CollectableAnimationTest : public ProgressionFixture {
protected:
    // The fixed seed makes the flights repeatable. The target is written straight into the field,
    // as no target point exists in most of these tests.
    CollectableAnimationTest() {
        random.Seed(7);
        animation.OnEnable();
        field.target = {900, 1800};
    }
    ~CollectableAnimationTest() override { animation.OnDisable(); }

    struct Flight {
        std::vector<float> progress;
        int completed = 0;
    };
    // The callbacks keep a reference to the flight, so it must outlive the animation's use of
    // them.
    void Fly(Flight& flight, Vector2 from = {300, 400}) {
        onPlay.Invoke(
            from, [&flight] { ++flight.completed; }, [&flight](float p) { flight.progress.push_back(p); });
    }
    // Steps at 60 per second. The thousandth taken off absorbs rounding in the summed time, which
    // could otherwise add a step: Seconds(0.5) gives 30 steps, the last starting near 0.483.
    void Seconds(float seconds) {
        // As the scene steps it: the animation, then its emitters.
        for (float t = 0.0f; t < seconds - 0.001f; t += 1.0f / 60.0f) {
            animation.Update(1.0f / 60.0f);
            for (const auto& emitter : animation.Children()) {
                // Inactive emitters in the pool are not stepped.
                if (emitter->ActiveSelf()) {
                    emitter->Update(1.0f / 60.0f);
                }
            }
        }
    }

    RandomSource random;
    Vector3ActionActionFloatEvent onPlay;
    CollectableField field;
    BoolVariable screenLocked{dispatcher, "screen_locked", false};
    ScreenLock lock{screenLocked};
    // At this award a flight sends out 40 particles, the number behind the expected reports and
    // shares.
    IntVariable award{dispatcher, "award", 40};
    const UI_CollectableParticles::Look look{.sprite = Sprite{}, .color = Color::White(), .size = 64.0f};
    UI_CollectableAnimation animation{{
        .random = random,
        .onPlayAnimation = onPlay,
        .field = field,
        .screenLock = lock,
        .awardVariable = award,
        .look = look,
    }};
};

TEST_F(CollectableAnimationTest, EveryParticleArrivesAndTheShareReachesOneOnceBeforeTheFlightEnds) {
    Flight flight;
    Fly(flight);
    EXPECT_TRUE(lock.IsLocked());
    EXPECT_TRUE(field.pulling);
    // Stops 0.05 seconds short of the end, when the particles have arrived but the flight has not
    // yet completed. The step of 0.1 further down carries it past the end.
    Seconds(UI_CollectableAnimation::kDefaultDuration - 0.05f);
    ASSERT_EQ(flight.progress.size(), 40u) << "one report per particle that arrives";
    for (std::size_t i = 0; i < flight.progress.size(); ++i) {
        // The shares rise evenly, from 1/40 = 0.025 for the first arrival to exactly 1 for the
        // fortieth.
        EXPECT_FLOAT_EQ(flight.progress[i], static_cast<float>(i + 1) / 40.0f);
    }
    EXPECT_EQ(std::count(flight.progress.begin(), flight.progress.end(), 1.0f), 1);
    EXPECT_EQ(flight.completed, 0) << "the flight lasts its full duration";
    Seconds(0.1f);
    EXPECT_EQ(flight.completed, 1);
    EXPECT_FALSE(animation.IsAnyBusy());
    EXPECT_FALSE(lock.IsLocked()) << "the screen is free once no flight is under way";
    EXPECT_FALSE(field.pulling);
}

TEST_F(CollectableAnimationTest, ABusyEmitterIsNotTakenAgainAndAFullPoolGrows) {
    Flight first, second, third, fourth;
    Fly(first);
    // Sets the first flight half a second ahead, so it can finish while the others are still
    // flying.
    Seconds(0.5f);
    Fly(second);
    ASSERT_EQ(animation.Emitters().size(), 3u);
    EXPECT_TRUE(animation.Emitters()[0]->IsBusy());
    EXPECT_TRUE(animation.Emitters()[1]->IsBusy()) << "the second flight takes the next free emitter";
    EXPECT_EQ(animation.Emitters()[1]->Emitted(), 40u);
    Fly(third);
    // Three flights already hold the three pooled emitters, so this one needs a fourth.
    Fly(fourth);
    EXPECT_EQ(animation.Emitters().size(), 4u) << "no flight is dropped";

    // The first flight is now 0.1 seconds past its duration, while the other three are 0.4 seconds
    // short of theirs.
    Seconds(UI_CollectableAnimation::kDefaultDuration - 0.4f);
    EXPECT_EQ(first.completed, 1);
    EXPECT_EQ(first.progress.size(), 40u) << "the first flight's reports are its own";
    EXPECT_FALSE(animation.Emitters()[0]->IsBusy());
    EXPECT_TRUE(lock.IsLocked()) << "other flights are still under way";
    Flight fifth;
    Fly(fifth);
    EXPECT_TRUE(animation.Emitters()[0]->IsBusy()) << "a freed emitter serves again";
    Seconds(UI_CollectableAnimation::kDefaultDuration + 0.1f);
    for (const Flight* flight : {&second, &third, &fourth, &fifth}) {
        EXPECT_EQ(flight->completed, 1);
        EXPECT_EQ(flight->progress.size(), 40u);
    }
    EXPECT_FALSE(lock.IsLocked());
}

TEST_F(CollectableAnimationTest, TheTargetPointTellsWhereTheParticlesGoOnceItsScreenHasSettled) {
    UINode canvas{"Canvas"};
    UINode& icon = canvas.AddChild<UINode>("Icon");
    // Inactive while the point is built, so that switching it on afterwards is a real activation,
    // which writes the first target.
    icon.SetActive(false);
    icon.SetLocalPosition({640, 1700});
    UI_CollectableTargetPoint point{{.point = icon, .field = field, .routines = game.routines, .transitionTime = 0.3f}};
    icon.SetActive(true);
    EXPECT_EQ(field.target, (Vector2{640, 1700}));
    // The move does not reach the field at once. The position is read again 0.3 + 0.1 = 0.4
    // seconds after activation, which three frames do not reach and five do.
    icon.SetLocalPosition({700, 1750});
    Frames(3);
    EXPECT_EQ(field.target, (Vector2{640, 1700}));
    Frames(2);
    EXPECT_EQ(field.target, (Vector2{700, 1750})) << "again after the transition and a tenth of a second";
}

}  // namespace
}  // namespace tenfold
