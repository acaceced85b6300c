/*
 * Drives the handler that fades the two bars and the column placeholder and hides or restores the
 * cards. Events and UI states set the fades going, and Run then advances the tweens by hand in
 * steps of 0.01 seconds, so a fade can be read halfway or at its end. The bars and placeholder
 * change by alpha over time, while the cards change by scale at once.
 */
#include "board/BoardAnimationHandler.h"

#include <gtest/gtest.h>

#include "services/UIState.h"
#include "services/UIStatePopup.h"

namespace tenfold {
namespace {

class BoardAnimationHandlerTest : public ::testing::Test {
protected:
    BoardAnimationHandlerTest() {
        // Starts left-handed, so the content's x scale is -1 and a restore that forgot the mirror
        // would show as 1.
        rightHanded.SetValue(false);
        dispatcher.Update();
        handMode.ReloadBoardForHand();
        handler.OnEnable();
    }
    void Run(float seconds) {
        // Adding a half rounds to the nearest frame, so a product just below a whole number loses
        // no step: 0.4 seconds runs 40 frames.
        const int frames = static_cast<int>(seconds * 100.0f + 0.5f);
        for (int i = 0; i < frames; ++i) {
            tweens.Update(0.01f);
        }
    }
    // A node with no group counts as fully opaque.
    static float AlphaOf(Node& node) { return node.Group() ? node.Group()->alpha : 1.0f; }
    void ExpectFrame(float alpha) {
        EXPECT_NEAR(AlphaOf(topBar), alpha, 1e-4f);
        EXPECT_NEAR(AlphaOf(bottomBar), alpha, 1e-4f);
        EXPECT_NEAR(AlphaOf(placeholder), alpha, 1e-4f);
    }

    Dispatcher dispatcher;
    RoutineRunner routines;
    TweenManager tweens;
    UISystem ui;
    UIState boardScreen{ui, "Game"};
    UIState coveringScreen{ui, "Themes"};
    UIStatePopup popup{ui, "Stats"};
    BoolVariable rightHanded{dispatcher, "right_handed_mode", true};
    Node content{"BoardContent"};
    SwitchableHandModeView handMode{{.target = content, .rightHandedModeVariable = rightHanded, .routines = routines}};
    Node topBar{"TopBar"};
    Node bottomBar{"BottomBar"};
    SpriteRenderer placeholder{"Column0"};
    SimpleEvent gameStarted;
    SimpleEvent gameCompleted;
    SimpleEvent retry;
    SimpleEvent dailyStarted;
    // Declared last because it is given references to members above, which must exist before it
    // and outlive it.
    BoardAnimationHandler handler{{
        .worldSpaceContent = handMode,
        .topBarGroup = topBar,
        .bottomBarGroup = bottomBar,
        .columnsHolderViews = {&placeholder},
        .onGameStartedEvent = gameStarted,
        .onGameCompletedEvent = gameCompleted,
        .onRetryGameEvent = retry,
        .onDailyChallengeGameStartedEvent = dailyStarted,
        .hideGameplayStates = {&coveringScreen},
        .showGameplayStates = {&boardScreen},
        .uiSystem = ui,
        .tweens = tweens,
    }};
};

TEST_F(BoardAnimationHandlerTest, AWonGameFadesTheFrameOutAndKeepsItOutUntilTheNextGame) {
    gameCompleted.Invoke();
    Run(0.2f);
    EXPECT_GT(AlphaOf(topBar), 0.1f);
    EXPECT_LT(AlphaOf(topBar), 0.9f);
    Run(0.2f);
    ExpectFrame(0.0f);
    EXPECT_FLOAT_EQ(content.LocalScale().x, -1.0f) << "the cards stay, mirrored as they were";

    // Screens that come and go over the finished game leave the frame out.
    boardScreen.Activate();
    Run(0.5f);
    ExpectFrame(0.0f);

    for (SimpleEvent* started : {&gameStarted, &retry, &dailyStarted}) {
        // Each pass first takes the frame out again, as the pass before brought it back.
        gameCompleted.Invoke();
        Run(0.5f);
        started->Invoke();
        Run(0.4f);
        ExpectFrame(1.0f);
        EXPECT_FLOAT_EQ(content.LocalScale().x, -1.0f);
    }
}

TEST_F(BoardAnimationHandlerTest, ACoveringScreenHidesTheTableAndTheBoardScreenBringsItBackMirrored) {
    boardScreen.Activate();
    coveringScreen.Activate();
    EXPECT_EQ(content.LocalScale(), (Vector2{0.0f, 0.0f})) << "the cards vanish at once";
    Run(0.4f);
    ExpectFrame(0.0f);

    // Halfway back in, then out again: the newer fade wins.
    boardScreen.Activate();
    EXPECT_FLOAT_EQ(content.LocalScale().x, -1.0f) << "shown again with the left hand's mirror";
    // Stops the fade-in midway; if the newer fade did not replace it, the two would pull the alpha
    // in opposite directions.
    Run(0.2f);
    coveringScreen.Activate();
    Run(0.4f);
    ExpectFrame(0.0f);

    boardScreen.Activate();
    Run(0.4f);
    ExpectFrame(1.0f);
    // A popup over the board changes nothing.
    popup.Activate();
    Run(0.4f);
    ExpectFrame(1.0f);
    EXPECT_FLOAT_EQ(content.LocalScale().x, -1.0f);
}

TEST_F(BoardAnimationHandlerTest, TheBottomBarAloneCanBeHidden) {
    handler.HideBottomBar();
    Run(0.4f);
    EXPECT_NEAR(AlphaOf(bottomBar), 0.0f, 1e-4f);
    EXPECT_NEAR(AlphaOf(topBar), 1.0f, 1e-4f);
    // ShowBoard restores the hidden bar along with the rest of the frame.
    handler.ShowBoard();
    Run(0.4f);
    ExpectFrame(1.0f);
}

}  // namespace
}  // namespace tenfold
