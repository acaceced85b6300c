/*
 * Plays the foundation's flash in steps of 0.01 s and checks its alpha, scale, sparks and busy
 * state at chosen moments. Show starts the flash, Run moves the tweens and the particles on
 * together, and Hide has to end all of it at once.
 */
#include "board/FoundationContainerHighlightView.h"

#include <gtest/gtest.h>

namespace tenfold {
namespace {

class FoundationHighlightTest : public ::testing::Test {
protected:
    void Run(float seconds) {
        // The added half rounds to the nearest step, so a product just under 19 for 0.19 s is not
        // cut down to 18.
        const int frames = static_cast<int>(seconds * 100.0f + 0.5f);
        for (int i = 0; i < frames; ++i) {
            tweens.Update(0.01f);
            view.Particle().Update(0.01f);
        }
    }
    float Alpha() { return view.View().GetColor().a; }

    // Declared before the view, which is handed references to both, so they are built first and
    // destroyed last.
    TweenManager tweens;
    RandomSource random;
    FoundationContainerHighlightView view{{
                                              .tweens = tweens,
                                              .random = random,
                                              .glow = {},
                                              .spark = {},
                                          },
                                          "Flash"};
};

TEST_F(FoundationHighlightTest, AFlashSwellsThenFadesAndIsFreeWhenTheFadeEnds) {
    EXPECT_FALSE(view.IsBusy());
    EXPECT_FLOAT_EQ(Alpha(), 0.0f) << "nothing shows before the first flash";
    view.Show();
    EXPECT_TRUE(view.IsBusy());
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    EXPECT_EQ(view.Particle().AliveCount(), std::size_t(FoundationContainerHighlightView::SparkCount));
    Run(0.19f);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f) << "the glow holds for 0.2 s";
    EXPECT_GT(view.View().LocalScale().x, 1.2f);
    Run(0.06f);
    EXPECT_NEAR(view.View().LocalScale().x, 1.4f, 1e-3f) << "full size at 0.25 s";
    EXPECT_LT(Alpha(), 1.0f);
    EXPECT_GT(Alpha(), 0.0f);
    EXPECT_TRUE(view.IsBusy());
    // That makes 0.36 s in all, one step past the end of the fade.
    Run(0.11f);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    EXPECT_FALSE(view.IsBusy()) << "free once faded, 0.35 s after the start";

    // Shown again, it starts over from full size one.
    view.Show();
    EXPECT_FLOAT_EQ(view.View().LocalScale().x, 1.0f);
    EXPECT_TRUE(view.IsBusy());
}

TEST_F(FoundationHighlightTest, HideStopsAFlashAtOnceAndItsSparksGo) {
    view.Show();
    Run(0.1f);
    view.Hide();
    EXPECT_FALSE(view.IsBusy());
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    EXPECT_EQ(view.Particle().AliveCount(), 0u);
    // Longer than a whole flash, so a tween that survived Hide would have shown itself by now.
    Run(0.5f);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f) << "no fade left running brings it back";
    EXPECT_FALSE(view.IsBusy());
}

}  // namespace
}  // namespace tenfold
