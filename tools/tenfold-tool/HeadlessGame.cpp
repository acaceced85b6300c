#include "tenfold-tool/HeadlessGame.h"

namespace tenfold {

HeadlessGame::HeadlessGame()
    : cardsManager(CardsManager::Refs{gameModeVariable, cardsDataVariable, boardSettingsVariable, dailyChallenge,
                                      seedSource, session, seedVariable, journey}),
      movesManager(MovesManager::Refs{movesDataVariable,
                                      cardsDataVariable,
                                      boardSettingsVariable,
                                      cardsManager,
                                      hintsManager,
                                      session,
                                      input,
                                      journey,
                                      dailyChallenge,
                                      simulation,
                                      popups,
                                      routines,
                                      random,
                                      inGameChestProcessingVariable,
                                      animationsProcessesVariable,
                                      currentAnimationSpeedVariable,
                                      autoNoMovesPopupConfig,
                                      debugWinJourneyGameVariable,
                                      wildCardsAmountConfig,
                                      wildCardsMovesData,
                                      onUndoClickedEvent,
                                      onStockClickedEvent,
                                      onHintUsedEvent,
                                      onAutocompleteClickedEvent,
                                      onMoveCompletedEvent,
                                      onPreviousMoveCompletedEvent,
                                      onLevelCompletionChangedEvent,
                                      onBoardRefreshedEvent,
                                      onSeriesPlacedEvent,
                                      onGameCompletedEvent,
                                      onGameFinishedPerformanceEvent}),
      hintsManager(HintsManager::Refs{movesManager, cardsManager, boardSettingsVariable, onHintUsedEvent,
                                      onHintCanceled, popups}),
      simulator(GameResultSimulator::Refs{onNewGameStartedEvent, onCardsDealCompletedEvent, cardsManager, movesManager,
                                          hintsManager, {&gameModeVariable}, debugSeedVariable, journey,
                                          boardSettingsVariable, routines, random}),
      boardReloader(cardsManager, onMoveCompletedEvent) {
    movesManager.OnEnable();
    simulator.OnEnable();
}

void HeadlessGame::Deal(int seed, GameModes mode, int valuesPerSuit) {
    seedSource.seed = seed;
    journey.quickGameValues = valuesPerSuit;
    gameModeVariable.SetValue(mode);
    cardsManager.Reset();
    movesManager.Reset();
    cardsManager.InitializeCards(true, false);
}

void HeadlessGame::PlayByHints() {
    bool done = false;
    simulator.SimulateGameResult(false, [&done] { done = true; });
    while (!done) {
        dispatcher.Update();
        routines.Update(0.5f);
    }
}

}  // namespace tenfold
