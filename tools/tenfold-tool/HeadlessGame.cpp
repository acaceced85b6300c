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
      boardReloader(cardsManager, onMoveCompletedEvent) {
    movesManager.OnEnable();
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
    simulation.inProgress = true;
    while (auto hint = hintsManager.GetNextMoveHint()) {
        movesManager.DoMove(std::move(*hint), false);
    }
    simulation.inProgress = false;
}

}  // namespace tenfold
