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
      cardsManager(CardsManager::Refs{
          .gameModeVariable = gameModeVariable,
          .cardsDataVariable = cardsDataVariable,
          .boardSettingsVariable = boardSettingsVariable,
          .dailyChallengesManager = around.dailyChallenge,
          .difficultyManager = around.seedSource,
          .gameManager = around.session,
          .seedVariable = seedVariable,
          .journeysGameplayLogic = around.journey,
      }),
      movesManager(MovesManager::Refs{
          .movesDataVariable = movesDataVariable,
          .cardsDataVariable = cardsDataVariable,
          .boardSettingsVariable = boardSettingsVariable,
          .cardsManager = cardsManager,
          .hintsManager = hintsManager,
          .gameManager = around.session,
          .inputsHandler = around.input,
          .journeysGameplayLogic = around.journey,
          .dailyChallengesManager = around.dailyChallenge,
          .gameResultSimulator = around.simulation,
          .popups = around.popups,
          .routines = around.routines,
          .random = around.random,
          .inGameChestProcessingVariable = inGameChestProcessingVariable,
          .animationsProcessesVariable = animationsProcessesVariable,
          .currentAnimationSpeedVariable = currentAnimationSpeedVariable,
          .autoNoMovesPopupConfig = autoNoMovesPopupConfig,
          .debugWinJourneyGameVariable = debugWinJourneyGameVariable,
          .wildCardsAmountConfig = wildCardsAmountConfig,
          .wildCardsMovesData = wildCardsMovesData,
          .onUndoClickedEvent = onUndoClickedEvent,
          .onStockClickedEvent = onStockClickedEvent,
          .onHintUsedEvent = onHintUsedEvent,
          .onAutocompleteClickedEvent = onAutocompleteClickedEvent,
          .onMoveCompletedEvent = onMoveCompletedEvent,
          .onPreviousMoveCompletedEvent = onPreviousMoveCompletedEvent,
          .onLevelCompletionChangedEvent = onLevelCompletionChangedEvent,
          .onBoardRefreshedEvent = onBoardRefreshedEvent,
          .onSeriesPlacedEvent = onSeriesPlacedEvent,
          .onGameCompletedEvent = onGameCompletedEvent,
          .onGameFinishedPerformanceEvent = onGameFinishedPerformanceEvent,
      }),
      hintsManager(HintsManager::Refs{
          .movesManager = movesManager,
          .cardsManager = cardsManager,
          .boardSettingsVariable = boardSettingsVariable,
          .onHintUsedEvent = onHintUsedEvent,
          .onHintCanceled = onHintCanceled,
          .popups = around.popups,
      }),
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
