/*
 * Looks at the board's motions at fixed frames in the running game: the flip of a card, the squash
 * of a column placeholder and of a goal card, and the sounds of deals and landing runs. A motion
 * is read part-way and again after its end, so the step counts are tied to its duration and must
 * change with it. Callbacks, events and a sound recorder tell the tests what happened in between.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "GameSessionTest.h"

namespace tenfold {
namespace {

// The table's motions in the whole game, stepped frame by frame.
class BoardMotionsTest : public GameSessionTest {
protected:
    BoardMotionsTest() : GameSessionTest("motions") { StartAndWaitForBoard(Options()); }

    // A move of the last card of one column onto another that turns up a face-down card, with that card.
    struct Reveal {
        // Neither pointer owns its card; both point at cards held by the cards manager.
        Card* moved = nullptr;
        Card* revealed = nullptr;
    };
    // Takes the first column whose second-last card is face down and whose last card has a hinted
    // move. In a column of five, index 3 must be closed and index 4 movable. The result is empty
    // when no column has both.
    std::optional<Reveal> RevealingMove() {
        CardsManager& cards = Game().Cards();
        for (int from = 0; from < 10; ++from) {
            const auto& column = cards.GetCardsInColumn(from);
            // The size has to be tested first: it is unsigned, so with one card size() - 2 would
            // wrap round to a huge index.
            if (column.size() < 2 || column[column.size() - 2]->IsOpened()) {
                continue;
            }
            Card& last = *column.back();
            if (Game().Hints().GetNextMoveForCard(last)) {
                return Reveal{&last, column[column.size() - 2].get()};
            }
        }
        return std::nullopt;
    }
};

TEST_F(BoardMotionsTest, ACardTurnedUpByAMoveIsReportedOnceWhenItsFlipEnds) {
    std::vector<int> uncovered;
    const ScopedSubscription watch =
        Game().Board().OnCardUncovered().Subscribe([&](Card& card) { uncovered.push_back(card.ID()); });
    auto reveal = RevealingMove();
    ASSERT_TRUE(reveal) << "the seeded deal has a move that turns up a card";
    // The card is already open in the model right after the tap, while the report waits for the
    // flip on screen.
    driver->Tap(ScreenOf(*reveal->moved));
    ASSERT_TRUE(reveal->revealed->IsOpened());
    EXPECT_TRUE(uncovered.empty()) << "not before its flip has turned it";
    driver->Step(40);
    // Comparing the whole list catches a second report as well as a wrong card.
    EXPECT_EQ(uncovered, std::vector<int>{reveal->revealed->ID()});
}

TEST_F(BoardMotionsTest, AnEmptyColumnAndAGoalCardSquashWideThenTallAndSettleBack) {
    struct Case {
        const char* name;
        Node* node;
        std::function<void(std::function<void()>)> play;
        // Sparks thrown as it settles, where the motion has them.
        const ParticleEmitter* sparks;
    };
    ColumnView& column = *Game().Board().ColumnViews()[2];
    CardView& card = *Game().Board().ViewOf(*Game().Cards().GetCardsInColumn(4).back());
    for (const Case& c :
         {Case{"column", &column.Placeholder(), [&](auto done) { column.AnimateEmpty(done); }, &column.Particle()},
          Case{"card", &card, [&](auto done) { card.AnimateJourneyGoalCompleted(done); }, nullptr}}) {
        SCOPED_TRACE(c.name);
        // The later scales are divided by this one, so the same figures serve both nodes, whatever
        // scale each rests at.
        const Vector2 rest = c.node->LocalScale();
        bool completed = false;
        c.play([&completed] { completed = true; });
        // The shape is read at frame 18 (1.1 wide, 0.9 tall), at frame 36 the other way round, and
        // at frame 56, after 18 + 18 + 6 + 14, back at rest.
        driver->Step(18);
        EXPECT_NEAR(c.node->LocalScale().x / rest.x, 1.1f, 0.02f);
        EXPECT_NEAR(c.node->LocalScale().y / rest.y, 0.9f, 0.02f);
        EXPECT_FALSE(completed);
        driver->Step(18);
        EXPECT_NEAR(c.node->LocalScale().x / rest.x, 0.9f, 0.02f);
        EXPECT_NEAR(c.node->LocalScale().y / rest.y, 1.1f, 0.02f);
        EXPECT_TRUE(completed) << "told as it starts to settle";
        if (c.sparks != nullptr) {
            EXPECT_GT(c.sparks->AliveCount(), 0u);
        }
        driver->Step(6);
        driver->Screenshot(Output(std::string("squash-") + c.name + ".png"));
        driver->Step(14);
        EXPECT_NEAR(c.node->LocalScale().x, rest.x, 1e-3f);
        EXPECT_NEAR(c.node->LocalScale().y, rest.y, 1e-3f);
    }
}

TEST_F(BoardMotionsTest, ADealAndALandingRunPlayTheDealSoundAndEachCardOfAStockDealSlidesOffWithItsOwn) {
    // One recording covers the whole test and its counts add up, so "deal" is expected once after
    // the run and twice after the new deal.
    const SoundRecorder& sounds = driver->App().Audio().StartRecording();
    driver->Tap(ScreenOf(*Game().Cards().GetCardsInStock().back()));
    driver->Step(90);
    EXPECT_EQ(sounds.TimesPlayed("slide"), 10) << "one for each card the stock sends out";
    EXPECT_EQ(sounds.TimesPlayed("deal"), 0);

    driver->Tap(driver->PointOf(Game().Bars().Bottom().MagicWand().ThisButton()));
    driver->Step(180);
    ASSERT_EQ(Game().Cards().GetCountOfCardsInFoundation(), 13);
    EXPECT_EQ(sounds.TimesPlayed("deal"), 1) << "the run landing in its foundation";

    Game().NewGameStarted().Invoke();
    // The loop waits only if the invoke above has already cleared BoardInitialized.
    for (int frame = 0; frame < 900 && !Game().BoardInitialized().Value(); ++frame) {
        driver->Step();
    }
    EXPECT_EQ(sounds.TimesPlayed("deal"), 2) << "a new deal";
}

}  // namespace
}  // namespace tenfold
