/*
 * Checks the flash shown over a foundation slot, first as one view and then as the handler that
 * gives them out. Time moves only when a test steps the tween manager, so a flash can be caught at
 * a chosen hundredth of a second. The first fixture follows one view through alpha, scale and
 * spark count. The second sends score events for landing cards and watches the handler's list of
 * views, where a view counts as taken while it reports itself busy.
 */
#include "board/FoundationContainerHighlightView.h"
#include "board/FoundationHighlightHandler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace tenfold {
namespace {

class FoundationHighlightTest : public ::testing::Test {
protected:
    // Steps tweens and sparks together in hundredths of a second. Adding 0.5 before the cast
    // rounds to the nearest frame: 0.19 s may come out just under 19 as a float, and a plain cast
    // would then lose a frame.
    void Run(float seconds) {
        const int frames = static_cast<int>(seconds * 100.0f + 0.5f);
        for (int i = 0; i < frames; ++i) {
            tweens.Update(0.01f);
            view.Particle().Update(0.01f);
        }
    }
    float Alpha() { return view.View().GetColor().a; }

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
    // Six more frames make 25, or 0.25 s: the growth has just ended while the fade that began at
    // 0.2 s is still under way. The 11 frames after that reach 0.36 s, one past the end of the
    // fade.
    Run(0.06f);
    EXPECT_NEAR(view.View().LocalScale().x, 1.4f, 1e-3f) << "full size at 0.25 s";
    EXPECT_LT(Alpha(), 1.0f);
    EXPECT_GT(Alpha(), 0.0f);
    EXPECT_TRUE(view.IsBusy());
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
    // Hide came at 0.1 s, before the fade was due to begin, so this half second covers the time
    // when a tween left behind would still have changed the alpha.
    Run(0.5f);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f) << "no fade left running brings it back";
    EXPECT_FALSE(view.IsBusy());
}

// The handler over foundation slots of its own, without a board: a flash lies over the slot of the landed card.
class FoundationFlashesTest : public ::testing::Test {
protected:
    FoundationFlashesTest() {
        for (int slot = 0; slot < 8; ++slot) {
            auto& container = table.AddChild<Node>("Slot" + std::to_string(slot));
            // The slots stand 0.45 apart, slot 0 at x -6 and slot 5 at -3.75, so a flash over the
            // wrong slot differs in world position.
            container.SetLocalPosition({-6.0f + 0.45f * float(slot), 12.0f});
            containers.push_back(&container);
        }
    }
    // Called by each test rather than the constructor, because the channel differs: a null one
    // leaves the handler without landings to hear of.
    void MakeHandler(ScoreEvent* channel) {
        handler.emplace(FoundationHighlightHandler::Refs{
            .boardView = nullptr,
            .containers = containers,
            .parent = table,
            .tweens = tweens,
            .random = random,
            .backend = nullptr,
            .scoreEvent = channel,
        });
    }
    // Only the tweens are stepped here, not the sparks. The views still come free, so being busy
    // does not wait for the sparks to burn out.
    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 100.0f + 0.5f); ++i) {
            tweens.Update(0.01f);
        }
    }
    int Busy() const {
        const auto& views = handler->HighlightViews();
        return int(std::count_if(views.begin(), views.end(), [](auto* view) { return view->IsBusy(); }));
    }
    // A completed run lands King first, one card every 0.06 s as the board flies it, each earning its points;
    // returns how many of the landings started a flash, each over the run's slot.
    int LandRun(int slot) {
        int flashes = 0;
        for (int value = 13; value >= 1; --value) {
            Card card(CardValue(value), CardSuit::Spade);
            card.SetColumn(slot, 13 - value);
            card.SetLocation(CardLocation::Foundation);
            // Counted right before the event, with no frame in between, so a rise of exactly one
            // can only come from this landing and not be hidden by an older flash ending.
            const int before = Busy();
            scoreEvent.Invoke(10, card);
            if (Busy() == before + 1) {
                ++flashes;
                const auto& views = handler->HighlightViews();
                const bool overSlot = std::any_of(views.begin(), views.end(), [&](auto* view) {
                    // Earlier flashes of the same run lie over the same slot. The scale of exactly
                    // one picks out the new flash, which no tween step has yet enlarged.
                    return view->IsBusy() && view->View().LocalScale().x == 1.0f &&
                           view->WorldPosition() == containers[std::size_t(slot)]->WorldPosition();
                });
                EXPECT_TRUE(overSlot) << "value " << value;
            }
            Run(0.06f);
        }
        return flashes;
    }

    TweenManager tweens;
    RandomSource random;
    Node table{"Table"};
    std::vector<const Node*> containers;
    ScoreEvent scoreEvent;
    std::optional<FoundationHighlightHandler> handler;
};

TEST_F(FoundationFlashesTest, ThirteenFlashesFollowEachRunIntoItsSlotFromAPoolThatIsReused) {
    MakeHandler(&scoreEvent);
    EXPECT_EQ(LandRun(0), 13);
    const std::size_t pool = handler->HighlightViews().size();
    EXPECT_LT(pool, 13u) << "views whose flash has faded are taken again";
    EXPECT_GE(pool, 5u) << "a flash lasts 0.35 s, so about six are busy at once";
    // A second is well past the 0.35 s of the last flash, so the whole pool is free before the
    // next run. Views still busy at that point could force the pool to grow.
    Run(1.0f);
    EXPECT_EQ(Busy(), 0);
    EXPECT_EQ(LandRun(5), 13);
    EXPECT_EQ(handler->HighlightViews().size(), pool) << "the second run makes no new view";

    // Points for a card turned up on the board are not a landing.
    Run(1.0f);
    Card revealed(CardValue::Five, CardSuit::Heart);
    revealed.SetColumn(3, 2);
    scoreEvent.Invoke(5, revealed);
    EXPECT_EQ(Busy(), 0);

    handler->Highlight({1.0f, 1.0f});
    handler->StopAllHighlights();
    EXPECT_EQ(Busy(), 0) << "stopped at once";
}

TEST_F(FoundationFlashesTest, WithoutAScoreChannelNoLandingFlashes) {
    MakeHandler(nullptr);
    EXPECT_EQ(LandRun(2), 0);
    // Views are made on demand, so a handler that heard of no landing has an empty list, not a
    // list of idle views.
    EXPECT_TRUE(handler->HighlightViews().empty());
}

}  // namespace
}  // namespace tenfold
