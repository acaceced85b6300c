#pragma once

#include "engine/RandomSource.h"
#include "engine/RoutineRunner.h"
#include "framework/Events.h"
#include "framework/ProcessesVariable.h"
#include "framework/Variables.h"
#include "rules/CardsManager.h"
#include "rules/DictionaryVariable_IntCard.h"
#include "rules/HintsManager.h"
#include "rules/IBoardAnimations.h"
#include "rules/IGamePopups.h"
#include "rules/IGameSimulation.h"
#include "rules/IInputLock.h"
#include "rules/MoveConsequences.h"
#include "rules/MovesManager.h"

namespace tenfold {

// What the rules managers ask of the rest of the game: the game brings its own managers and board, a tool or a
// test plain stand-ins.
struct RulesSurroundings {
    RoutineRunner& routines;
    RandomSource& random;
    IDealSeedSource& seedSource;
    IDailyChallengeState& dailyChallenge;
    IGameSession& session;
    IInputLock& input;
    IGamePopups& popups;
    IJourneyGameplay& journey;
    IGameSimulation& simulation;
    const IBoardAnimations& board;
};

// The variables and channels the rules managers work on; whoever assembles the rules owns them.
struct RulesState {
    GameModeVariable& gameModeVariable;
    CardsDataVariable& cardsDataVariable;
    BoardSettingsVariable& boardSettingsVariable;
    MovesDataVariable& movesDataVariable;
    IntVariable& seedVariable;
    BoolVariable& inGameChestProcessingVariable;
    ProcessesVariable& animationsProcessesVariable;
    FloatVariable& currentAnimationSpeedVariable;
    BoolVariable& autoNoMovesPopupConfig;
    BoolVariable& debugWinJourneyGameVariable;
    IntVariable& wildCardsAmountConfig;
    DictionaryVariable_IntCard& wildCardsMovesData;
    SimpleEvent& onUndoClickedEvent;
    SimpleEvent& onStockClickedEvent;
    HintEvent& onHintUsedEvent;
    SimpleEvent& onHintCanceled;
    SimpleEvent& onAutocompleteClickedEvent;
    MoveEvent& onMoveCompletedEvent;
    MoveConsequencesEvent& onMoveConsequencesEvent;
    MoveEvent& onRunLandedEvent;
    MoveEvent& onPreviousMoveCompletedEvent;
    SimpleEvent& onLevelCompletionChangedEvent;
    SimpleEvent& onBoardRefreshedEvent;
    IntBoolEvent& onSeriesPlacedEvent;
    SimpleEvent& onGameCompletedEvent;
    SimpleEvent& onGameFinishedPerformanceEvent;
};

// The three rules managers wired to each other, to their state and to their surroundings: the one assembly of
// the rules, shared by the game and the tools. The owner enables the move manager when it starts.
class RulesManagers {
public:
    RulesManagers(const RulesState& state, const RulesSurroundings& surroundings);
    RulesManagers(const RulesManagers&) = delete;
    RulesManagers& operator=(const RulesManagers&) = delete;

    CardsManager cardsManager;
    MovesManager movesManager;
    HintsManager hintsManager;
};

}  // namespace tenfold
