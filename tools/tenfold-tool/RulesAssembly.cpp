#include "tenfold-tool/RulesAssembly.h"

#include "tenfold-tool/BoardText.h"

namespace tenfold {

RulesAssembly::RulesAssembly(const RulesSurroundings& around)
    : gameModeVariable(around.dispatcher, "game_mode", GameModes::OneSuit),
      cardsDataVariable(around.dispatcher, "cards_data"),
      boardSettingsVariable(around.dispatcher, "board_settings"),
      movesDataVariable(around.dispatcher, "moves_data"),
      seedVariable(around.dispatcher, "seed", 0),
      inGameChestProcessingVariable(around.dispatcher, "in_game_chest_processing", false),
      animationsProcessesVariable(around.routines),
      currentAnimationSpeedVariable(around.dispatcher, "current_animation_speed", 1.0f),
      autoNoMovesPopupConfig(around.dispatcher, "auto_no_moves_popup", false),
      debugWinJourneyGameVariable(around.dispatcher, "debug_win_journey_game", false),
      wildCardsAmountConfig(around.dispatcher, "wild_cards_amount", 3),
      wildCardsMovesData(around.dispatcher, "wild_cards_moves_data"),
      cardsManager(CardsManager::Refs{gameModeVariable, cardsDataVariable, boardSettingsVariable, around.dailyChallenge,
                                      around.seedSource, around.session, seedVariable, around.journey}),
      movesManager(MovesManager::Refs{movesDataVariable,
                                      cardsDataVariable,
                                      boardSettingsVariable,
                                      cardsManager,
                                      hintsManager,
                                      around.session,
                                      around.input,
                                      around.journey,
                                      around.dailyChallenge,
                                      around.simulation,
                                      around.popups,
                                      around.routines,
                                      around.random,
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
                                      onHintCanceled, around.popups}),
      boardReloader(cardsManager, onMoveCompletedEvent) {
    movesManager.OnEnable();
}

RulesAssembly::~RulesAssembly() {
    movesManager.OnDisable();
}

void RulesAssembly::DealNewGame(GameModes mode) {
    gameModeVariable.SetValue(mode);
    cardsManager.Reset();
    movesManager.Reset();
    cardsManager.InitializeCards(true, false);
}

void RulesAssembly::Layout(const std::vector<std::string>& columns, const std::vector<std::string>& stock,
                           const std::vector<std::string>& foundations, bool reload) {
    cardsDataVariable.Edit() = ParseBoardText(columns, stock, foundations);
    movesManager.Reset();
    if (reload) {
        boardReloader.ReloadAllColumns();
    }
}

}  // namespace tenfold
