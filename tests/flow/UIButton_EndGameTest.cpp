#include "flow/UIButton_EndGame.h"

#include <gtest/gtest.h>

#include "FlowFixture.h"
#include "services/UIStatePopup.h"

namespace tenfold {
namespace {

class UIButton_EndGameTest : public FlowFixture {
protected:
    void SetUp() override {
        FlowFixture::SetUp();
        // Counts completion events, which is how the tests tell a judged game from one merely
        // abandoned.
        subscriptions.push_back(game.onGameCompletedEvent.Subscribe([this] { ++completions; }));
    }

    UIStatePopup mainMenuState{ui, "main_menu"};
    UIStatePopup menuPopup{ui, "menu"};
    Button button{"EndGame"};
    UIButton_EndGame endGame{{
        .button = button,
        .gameManager = gameManager,
        .movesManager = game.movesManager,
        .uiSystem = ui,
        .mainMenuState = mainMenuState,
        .ads = interstitials,
    }};
    int completions = 0;
};

TEST_F(UIButton_EndGameTest, ARegularGameIsCanceledAfterTheAdvertAndTheMainMenuOpens) {
    PlayOneMove();
    menuPopup.Activate();
    button.onClick.Invoke();
    EXPECT_EQ(interstitials.placements, std::vector<std::string>{"end_game_clicked"});
    EXPECT_TRUE(gameManager.IsGameCanceled);
    EXPECT_FALSE(gameManager.IsGameInProgress());
    EXPECT_EQ(ui.CurrentState(), &mainMenuState);
    EXPECT_EQ(completions, 0) << "an abandoned regular game is not judged as finished";

    // From there the next game starts without asking, and books the one left behind as lost.
    gameManager.StartGame(true, GameTypes::Regular, "new_game_clicked");
    EXPECT_TRUE(popupTitles.empty());
    EXPECT_EQ(losses, std::vector<bool>{true});
}

TEST_F(UIButton_EndGameTest, AJourneyLevelGoesBackOneScreenAndIsJudgedAtOnce) {
    gameType.SetValue(GameTypes::JourneysEvent);
    // Opened above the game screen, so that going back one screen ends on the game.
    menuPopup.Activate();
    button.onClick.Invoke();
    EXPECT_TRUE(gameManager.IsGameCanceled);
    EXPECT_EQ(ui.CurrentState(), &gameState);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(gameManager.IsGameCompleted);
}

TEST_F(UIButton_EndGameTest, AnInactiveButtonDoesNothing) {
    Node parent{"Menu"};
    // The parent is switched off, not the button, so the handler has to respect the state of the
    // nodes above it.
    parent.SetActive(false);
    Button& hidden = parent.AddChild<Button>("EndGame");
    // This second handler shares the game manager and the adverts with the fixture's own, so any
    // effect of the click would show in the checks below.
    UIButton_EndGame offMenu{{
        .button = hidden,
        .gameManager = gameManager,
        .movesManager = game.movesManager,
        .uiSystem = ui,
        .mainMenuState = mainMenuState,
        .ads = interstitials,
    }};
    hidden.onClick.Invoke();
    EXPECT_FALSE(gameManager.IsGameCanceled);
    EXPECT_TRUE(interstitials.placements.empty());
}

}  // namespace
}  // namespace tenfold
