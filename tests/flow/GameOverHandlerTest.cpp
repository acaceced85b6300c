/*
 * Follows a win from the completion event to the game-over popup and on to the next game. The
 * handler locks the screen at once, waits on a routine before showing the win animation, and moves
 * on when the animation's end is announced. Tests raise that announcement by hand, because no
 * animation runs here. The lock is shared by named owners, and the game over's hold lasts until
 * one of three start events.
 */
#include "flow/GameOverHandler.h"

#include <gtest/gtest.h>

#include "FlowFixture.h"
#include "services/UIStatePopup.h"

namespace tenfold {
namespace {

class GameOverHandlerTest : public FlowFixture {
protected:
    void SetUp() override {
        // GoogleTest calls just the most derived SetUp, so the base one has to be called here to
        // deal the game and activate the game screen.
        FlowFixture::SetUp();
        handler.OnEnable();
        subscriptions.push_back(onWinAnimationCompleted.Subscribe([this] { ++animationsCompleted; }));
    }

    BoolVariable screenLocked{dispatcher, "screen_locked", false};
    ScreenLock screenLock{screenLocked};
    UIState winAnimationState{ui, "win_animation"};
    UIState gameOverSequenceState{ui, "game_over_sequence"};
    UIStatePopup gameOverPopupState{ui, "game_over_popup"};
    SimpleEvent onWinAnimationCompleted;
    // Declared after the lock, states and event it refers to, so it is destroyed before them.
    GameOverHandler handler{{.screenLock = screenLock,
                             .gameManager = gameManager,
                             .uiSystem = ui,
                             .routines = game.routines,
                             .winAnimationState = winAnimationState,
                             .gameOverSequenceState = gameOverSequenceState,
                             .gameOverPopupState = gameOverPopupState,
                             .onGameCompletedEvent = game.onGameCompletedEvent,
                             .onWinAnimationCompletedEvent = onWinAnimationCompleted,
                             .onNewGameStartedEvent = onNewGameStarted,
                             .onDailyChallengeGameStartedEvent = onDailyStarted,
                             .onRetryGameEvent = onRetry}};
    int animationsCompleted = 0;
};

TEST_F(GameOverHandlerTest, AWinLocksTheScreenPlaysTheWinAnimationASecondLaterThenOpensTheGameOverPopup) {
    game.onGameCompletedEvent.Invoke();
    EXPECT_TRUE(screenLocked.Value());
    // Nine frames reach 0.9 s, with the game still showing; the tenth completes the second and
    // brings the animation up.
    Frames(9);
    EXPECT_EQ(ui.CurrentState(), &gameState);
    Frames(1);
    EXPECT_EQ(ui.CurrentState(), &winAnimationState);
    onWinAnimationCompleted.Invoke();
    EXPECT_EQ(ui.CurrentState(), &gameOverPopupState);
    // The size is unsigned, so with fewer than two states the subtraction below would wrap round
    // and index far outside the list.
    ASSERT_GE(ui.States().size(), 2u);
    EXPECT_EQ(ui.States()[ui.States().size() - 2], &gameOverSequenceState)
        << "the win animation screen is left for the game-over sequence";
    onWinAnimationCompleted.Invoke();
    EXPECT_EQ(ui.CurrentState(), &gameOverPopupState) << "a second notice changes nothing";
}

TEST_F(GameOverHandlerTest, TheScreenStaysLockedThroughOtherOwnersReleasesUntilTheNextGameStarts) {
    // Every pass ends with the screen unlocked, so the next start event is tried from the same
    // state as the one before.
    for (SimpleEvent* nextGame : {&onNewGameStarted, &onDailyStarted, &onRetry}) {
        screenLock.Lock("board_deal");
        game.onGameCompletedEvent.Invoke();
        screenLock.Unlock("board_deal");
        EXPECT_TRUE(screenLocked.Value()) << "the deal's release leaves the game over's hold";
        nextGame->Invoke();
        EXPECT_FALSE(screenLocked.Value());
    }
}

}  // namespace
}  // namespace tenfold
