/*
 * Checks a completion bar and its percentage label against a headless game that can play itself to
 * the end. The completion event starts a tween, which moves only while Run advances the tween
 * manager, whereas the initialized event sets bar and label at once.
 */
#include "flow/UIProgress_LevelCompletion.h"

#include <gtest/gtest.h>

#include "tenfold-tool/HeadlessGame.h"

namespace tenfold {
namespace {

class UIProgress_LevelCompletionTest : public ::testing::Test {
protected:
    UIProgress_LevelCompletionTest() {
        game.Deal(42, GameModes::OneSuit);
        fill.SetType(ImageType::Filled);
        bar.Activated();
    }
    // Steps of 0.05 s are summed in floating point, so a run may take one step more than the
    // division suggests. The checks leave room for that: 0.4 s stays below the 0.8 s tween, and a
    // further 0.5 s goes past it.
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += 0.05f) {
            tweens.Update(0.05f);
        }
    }

    HeadlessGame game;
    TweenManager tweens;
    FontLibrary fonts;
    Image fill;
    Text text{fonts};
    BoolEvent onGameInitialized;
    SimpleEvent onLevelCompletionChanged;
    UIProgress_LevelCompletion bar{{
        .fillView = fill,
        .progressView = text,
        .tweens = tweens,
        .cardsManager = game.cardsManager,
        .onGameInitializedEvent = onGameInitialized,
        .onLevelCompletionChangedEvent = onLevelCompletionChanged,
    }};
};

TEST_F(UIProgress_LevelCompletionTest, ARunLiftedMovesTheBarAnEighthOverItsTweenAndANewDealEmptiesIt) {
    EXPECT_EQ(text.GetText(), "0%");
    game.PlayByHints();
    // 104 cards are eight full runs of 13. ASSERT ends the test here if the hints did not finish
    // the game, as the later checks would mean nothing.
    ASSERT_EQ(game.cardsManager.GetCountOfCardsInFoundation(), 104);
    // The bar listens to the fixture's own event, not to one of the headless game, so playing
    // alone does not move it.
    onLevelCompletionChanged.Invoke();
    Run(0.4f);
    EXPECT_GT(fill.FillAmount(), 0.0f);
    EXPECT_LT(fill.FillAmount(), 1.0f) << "the bar glides over 0.8 s";
    Run(0.5f);
    EXPECT_FLOAT_EQ(fill.FillAmount(), 1.0f);
    EXPECT_EQ(text.GetText(), "100%");
    game.Deal(43, GameModes::OneSuit);
    onGameInitialized.Invoke(false);
    EXPECT_EQ(text.GetText(), "0%");
    EXPECT_FLOAT_EQ(fill.FillAmount(), 0.0f);
}

TEST_F(UIProgress_LevelCompletionTest, ARestoredGameShowsTheRunsAlreadyHomeAtOnce) {
    game.PlayByHints();
    ASSERT_EQ(game.cardsManager.GetCountOfCardsInFoundation(), 104);
    onGameInitialized.Invoke(true);
    EXPECT_EQ(text.GetText(), "100%");
    EXPECT_FLOAT_EQ(fill.FillAmount(), 1.0f);
}

}  // namespace
}  // namespace tenfold
