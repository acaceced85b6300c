/*
 * Checks how two ways of holding the screen combine: named owners on the screen lock and counted
 * reasons on the inputs handler. Both are built on the same locked variable, which turns false
 * only once neither side holds anything. The handler's locked query covers both kinds of hold,
 * while its card query answers for the counted reasons alone.
 */
#include "flow/ScreenLock.h"

#include <gtest/gtest.h>

#include "flow/InputsHandler.h"
#include "rules/StandaloneServices.h"
#include "services/UIState.h"

namespace tenfold {
namespace {

class ScreenLockTest : public ::testing::Test {
protected:
    void SetUp() override { gameState.Activate(); }

    Dispatcher dispatcher;
    RoutineRunner routines;
    BoolVariable screenLocked{dispatcher, "screen_locked", false};
    ScreenLock lock{screenLocked};
    ProcessesVariable blocks{routines};
    UISystem ui;
    UIState gameState{ui, "game"};
    NoJourney journey;
    InputsHandler inputs{{.screenLockedVariable = screenLocked,
                          .screenLock = lock,
                          .inputsBlockProcesses = blocks,
                          .uiSystem = ui,
                          .gameState = gameState,
                          .journeysGameplayLogic = journey}};
};

TEST_F(ScreenLockTest, TwoOwnersReleaseInEitherOrderAndTheScreenIsFreeOnlyAfterBoth) {
    for (bool firstReleasesFirst : {true, false}) {
        lock.Lock("board_deal");
        lock.Lock("game_over");
        // Owners form a set, not a count: this second lock by the same owner needs no second
        // unlock.
        lock.Lock("board_deal");
        lock.Unlock(firstReleasesFirst ? "board_deal" : "game_over");
        EXPECT_TRUE(screenLocked.Value());
        EXPECT_TRUE(inputs.IsInputsLocked());
        lock.Unlock(firstReleasesFirst ? "game_over" : "board_deal");
        EXPECT_FALSE(screenLocked.Value()) << "an owner that locked twice holds the lock once";
        EXPECT_FALSE(inputs.IsInputsLocked());
    }
}

TEST_F(ScreenLockTest, ABlockingReasonHoldsTheScreenUntilAllOfItsAmountIsGivenBack) {
    inputs.LockInputs("reward", 2);
    lock.Lock("board_deal");
    lock.Unlock("board_deal");
    // One of the two is given back, so one remains and the screen stays locked although the deal
    // has already let go.
    inputs.UnlockInputs("reward", 1);
    EXPECT_TRUE(screenLocked.Value());
    EXPECT_TRUE(inputs.CardInteractionsBlocked());
    inputs.UnlockInputs("reward", 1);
    EXPECT_FALSE(screenLocked.Value());
    EXPECT_FALSE(inputs.IsInputsLocked());

    lock.Lock("board_deal");
    // With no amount given, one lock is balanced by one unlock.
    inputs.LockInputs("reward");
    inputs.UnlockInputs("reward");
    EXPECT_TRUE(inputs.IsInputsLocked()) << "the reason's release leaves the deal's hold";
    EXPECT_FALSE(inputs.CardInteractionsBlocked());
}

}  // namespace
}  // namespace tenfold
