/*
 * Sets up starting values for the rules' variables and lends them, with the event channels, as the
 * bundle of references that RulesManagers is constructed from. The bundle copies no variable, so a
 * change made through it is a change to the object that lent it. That object therefore has to
 * exist first and stay alive, at the same address, for as long as a bundle is in use.
 */
#include "rules/RulesVariables.h"

namespace tenfold {

// The variables start with these values: one suit, seed 0, speed 1.0 and three wild cards. The
// event channels take no arguments and are default-constructed after the variables, in the order
// the header declares them.
RulesVariables::RulesVariables(Dispatcher& dispatcher, RoutineRunner& routines)
    : gameModeVariable(dispatcher, "game_mode", GameModes::OneSuit),
      cardsDataVariable(dispatcher, "cards_data"),
      boardSettingsVariable(dispatcher, "board_settings"),
      movesDataVariable(dispatcher, "moves_data"),
      seedVariable(dispatcher, "seed", 0),
      inGameChestProcessingVariable(dispatcher, "in_game_chest_processing", false),
      animationsProcessesVariable(routines),
      currentAnimationSpeedVariable(dispatcher, "current_animation_speed", 1.0f),
      autoNoMovesPopupConfig(dispatcher, "auto_no_moves_popup", false),
      debugWinJourneyGameVariable(dispatcher, "debug_win_journey_game", false),
      wildCardsAmountConfig(dispatcher, "wild_cards_amount", 3),
      wildCardsMovesData(dispatcher, "wild_cards_moves_data") {}

// Calling this again gives another bundle bound to the same members, not a fresh set of variables.
RulesState RulesVariables::State() {
    // Designated initializers have to follow the order of the fields in RulesState, and a
    // reference field can't be left unbound, so a field added there needs its line here at the
    // matching place.
    return RulesState{.gameModeVariable = gameModeVariable,
                      .cardsDataVariable = cardsDataVariable,
                      .boardSettingsVariable = boardSettingsVariable,
                      .movesDataVariable = movesDataVariable,
                      .seedVariable = seedVariable,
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
                      .onHintCanceled = onHintCanceled,
                      .onAutocompleteClickedEvent = onAutocompleteClickedEvent,
                      .onMoveCompletedEvent = onMoveCompletedEvent,
                      .onMoveConsequencesEvent = onMoveConsequencesEvent,
                      .onRunLandedEvent = onRunLandedEvent,
                      .onPreviousMoveCompletedEvent = onPreviousMoveCompletedEvent,
                      .onLevelCompletionChangedEvent = onLevelCompletionChangedEvent,
                      .onBoardRefreshedEvent = onBoardRefreshedEvent,
                      .onSeriesPlacedEvent = onSeriesPlacedEvent,
                      .onGameCompletedEvent = onGameCompletedEvent,
                      .onGameFinishedPerformanceEvent = onGameFinishedPerformanceEvent};
}

}  // namespace tenfold
