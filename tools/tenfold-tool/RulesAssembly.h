#pragma once

#include "engine/Dispatcher.h"
#include "engine/RandomSource.h"
#include "engine/RoutineRunner.h"
#include "framework/Events.h"
#include "framework/ProcessesVariable.h"
#include "framework/Variables.h"
#include "rules/CardsManager.h"
#include "rules/DictionaryVariable_IntCard.h"
#include "rules/HeadlessBoardReloader.h"
#include "rules/HintsManager.h"
#include "rules/IGamePopups.h"
#include "rules/IGameSimulation.h"
#include "rules/IInputLock.h"
#include "rules/MovesManager.h"

namespace tenfold {

// What the rules managers see of the rest of the game; each owner brings stand-ins of its own.
struct RulesSurroundings {
    Dispatcher& dispatcher;
    RoutineRunner& routines;
    RandomSource& random;
    IDealSeedSource& seedSource;
    IDailyChallengeState& dailyChallenge;
    IGameSession& session;
    IInputLock& input;
    IGamePopups& popups;
    IJourneyGameplay& journey;
    IGameSimulation& simulation;
};

// The rules managers wired with their variables and channels, with the board's column reloads, and no board.
class RulesAssembly {
public:
    explicit RulesAssembly(const RulesSurroundings& surroundings);
    ~RulesAssembly();
    RulesAssembly(const RulesAssembly&) = delete;
    RulesAssembly& operator=(const RulesAssembly&) = delete;

    // Empties the board and the history and deals a new game of the given deck from the seed source.
    void DealNewGame(GameModes mode);
    // Lays out a board from text: one string per pile, cards deepest first, like "?Ks Qh 9d" ("?" = face down).
    // Ids follow the order of the text: board columns, then stock piles, then foundation piles. The history is
    // cleared, and every column reloaded unless `reload` is false.
    void Layout(const std::vector<std::string>& columns, const std::vector<std::string>& stock = {},
                const std::vector<std::string>& foundations = {}, bool reload = true);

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
    MoveEvent onPreviousMoveCompletedEvent;
    SimpleEvent onLevelCompletionChangedEvent;
    SimpleEvent onBoardRefreshedEvent;
    IntBoolEvent onSeriesPlacedEvent;
    SimpleEvent onGameCompletedEvent;
    SimpleEvent onGameFinishedPerformanceEvent;

    CardsManager cardsManager;
    MovesManager movesManager;
    HintsManager hintsManager;
    HeadlessBoardReloader boardReloader;
};

}  // namespace tenfold
