#pragma once

#include "engine/Dispatcher.h"
#include "engine/RoutineRunner.h"
#include "rules/RulesManagers.h"

namespace tenfold {

// The variables and channels of the rules when they run on their own (a tool, or automatic players off the
// frame), where no game owns them.
struct RulesVariables {
    RulesVariables(Dispatcher& dispatcher, RoutineRunner& routines);
    RulesState State();

    GameModeVariable gameModeVariable;
    CardsDataVariable cardsDataVariable;
    BoardSettingsVariable boardSettingsVariable;
    MovesDataVariable movesDataVariable;
    IntVariable seedVariable;
    BoolVariable inGameChestProcessingVariable;
    ProcessesVariable animationsProcessesVariable;
    FloatVariable currentAnimationSpeedVariable;
    BoolVariable autoNoMovesPopupConfig;
    BoolVariable debugWinJourneyGameVariable;
    IntVariable wildCardsAmountConfig;
    DictionaryVariable_IntCard wildCardsMovesData;

    SimpleEvent onUndoClickedEvent;
    SimpleEvent onStockClickedEvent;
    HintEvent onHintUsedEvent;
    SimpleEvent onHintCanceled;
    SimpleEvent onAutocompleteClickedEvent;
    MoveEvent onMoveCompletedEvent;
    MoveConsequencesEvent onMoveConsequencesEvent;
    MoveEvent onRunLandedEvent;
    MoveEvent onPreviousMoveCompletedEvent;
    SimpleEvent onLevelCompletionChangedEvent;
    SimpleEvent onBoardRefreshedEvent;
    IntBoolEvent onSeriesPlacedEvent;
    SimpleEvent onGameCompletedEvent;
    SimpleEvent onGameFinishedPerformanceEvent;
};

}  // namespace tenfold
