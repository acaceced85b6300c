/*
 * Runs the start-up from the loading popup to either a restored game or a new one. Begin asks for
 * the themes after a delay, their readiness is announced by the test, and the start-up then judges
 * the saved cards and raises one of two events, kept in outcome. For a restored game the loading
 * popup stays until the board reports that it is set out. Tests therefore put the saved game into
 * the wanted condition before calling RunStartup.
 */
#include "flow/GameStartup.h"

#include <gtest/gtest.h>

#include "FlowFixture.h"
#include "services/UIStatePopup.h"

namespace tenfold {
namespace {

class GameStartupTest : public FlowFixture {
protected:
    void SetUp() override {
        FlowFixture::SetUp();
        subscriptions.push_back(onNewGameStarted.Subscribe([this] { outcome = "new"; }));
        subscriptions.push_back(onGameRestored.Subscribe([this] { outcome = "restored"; }));
    }
    // Two frames reach 0.2 s, short of the delay, and four reach 0.4 s, past it. After the themes
    // are announced, one more frame lets the start-up choose its outcome. A failed ASSERT leaves
    // this helper but not the test that called it.
    void RunStartup() {
        startup.Begin([this] { themesRequested = true; });
        Frames(2);
        EXPECT_FALSE(themesRequested) << "themes start loading 0.3 s after the loading popup";
        Frames(2);
        ASSERT_TRUE(themesRequested);
        onThemesInitialized.Invoke();
        Frames(1);
    }

    UIStatePopup loadingState{ui, "loading"};
    SimpleEvent onThemesInitialized, onGameLoaded, onMainScreenLoaded, onGameRestored;
    BoolEvent onGameInitialized;
    GameStartup startup{{
        .uiSystem = ui,
        .loadingState = loadingState,
        .gameState = gameState,
        .cardsManager = game.cardsManager,
        .gameManager = gameManager,
        .gameTypeVariable = gameType,
        .boardSettingsVariable = game.boardSettingsVariable,
        .journeysGameplayLogic = game.journey,
        .journeyGameFlow = journeyFlow,
        .routines = game.routines,
        .onThemesInitialized = onThemesInitialized,
        .onGameLoadedEvent = onGameLoaded,
        .onMainScreenLoadedPerformanceEvent = onMainScreenLoaded,
        .onNewGameStartedEvent = onNewGameStarted,
        .onGameRestoredEvent = onGameRestored,
        .keepUnusableGameAside = {},
        .onGameInitializedEvent = onGameInitialized,
    }};
    bool themesRequested = false;
    std::string outcome;
};

TEST_F(GameStartupTest, AGameWithCardsInPlayIsRestoredAndTheBoardShowsOnceTheBoardHasSetItOut) {
    RunStartup();
    EXPECT_EQ(outcome, "restored");
    Frames(20);
    EXPECT_EQ(ui.CurrentState(), &loadingState) << "however long the board takes";
    onGameInitialized.Invoke(true);
    EXPECT_EQ(ui.CurrentState(), &gameState);
    // The loading popup is brought back so that a later notice would have something to close.
    loadingState.Activate();
    onGameInitialized.Invoke(false);
    EXPECT_EQ(ui.CurrentState(), &loadingState) << "only the start-up's own game shows the board";
}

TEST_F(GameStartupTest, ADamagedOrFinishedSavedGameIsReplacedByANewRegularGame) {
    // Playing to the end leaves no cards in play, which makes the save a finished one. The type is
    // set to a daily challenge so that the change to Regular can be seen.
    game.PlayByHints();
    gameType.SetValue(GameTypes::DailyChallenge);
    RunStartup();
    EXPECT_EQ(outcome, "new");
    EXPECT_EQ(gameType.Value(), GameTypes::Regular);
}

TEST_F(GameStartupTest, ASaveWhosePilesLostACardIsMendedFromItsCardsOneWithoutTheCardIsReplaced) {
    for (const bool cardLost : {false, true}) {
        // This is a copy, so the damage reaches the game when SetValue stores it below.
        CardsData data = game.cardsDataVariable.Value();
        if (cardLost) {
            data.AvailableCards.erase(data.AvailableCards.begin());
        } else {
            // Here the card is missing from its column but still in the card list, which is enough
            // to rebuild the piles. In the other pass the card itself is gone.
            auto& pile = data.BoardColumnsData[0].Cards;
            pile.erase(pile.begin());
        }
        game.cardsDataVariable.SetValue(data);
        EXPECT_EQ(startup.ShouldStartNewGame(), cardLost);
        // Checked after ShouldStartNewGame, so that the mended data is what gets judged.
        EXPECT_EQ(game.cardsManager.CheckDataCorrupted(false), cardLost) << "a mendable save is mended in place";
        // Deals afresh, so the second pass damages a whole game.
        game.Deal(42, GameModes::OneSuit);
    }
}

}  // namespace
}  // namespace tenfold
