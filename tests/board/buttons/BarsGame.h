#pragma once

#include <string>
#include <vector>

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
#include "rules/MovesManager.h"
#include "services/UIStateBase.h"
#include "tenfold-tool/StandaloneServices.h"

namespace tenfold::test {

// The rules' popups opened as the game opens them: by activating their UI states.
class StatePopups : public IGamePopups {
public:
    // Neither state is owned. A null pointer means the popup is not under test, and asking for it
    // does nothing.
    UIStateBase* noMoves = nullptr;
    UIStateBase* wildCardsSelection = nullptr;
    void ShowNoMovesPopup() override {
        if (noMoves) {
            noMoves->Activate();
        }
    }
    void ShowWildCardsSelectionPopup() override {
        if (wildCardsSelection) {
            wildCardsSelection->Activate();
        }
    }
};

class SwitchableInput : public IInputLock {
public:
    // Tests set this directly to lock or free the input.
    bool locked = false;
    bool IsInputsLocked() const override { return locked; }
};

class NoSimulation : public IGameSimulation {
public:
    bool SimulationInProgress() const override { return false; }
    void ParseMove(const Move&) override {}
    // Calls back before it returns and ignores the flag, so a caller must be ready for onComplete
    // to run inside its own call. An empty function would throw.
    void SimulateGameResult(bool, std::function<void()> onComplete) override { onComplete(); }
};

// The rules managers on the application's main thread and routines, so the bars see them as in the game.
class BarsGame {
public:
    // All three are kept by reference and must outlive the game.
    BarsGame(Dispatcher& dispatcher, RoutineRunner& routines, RandomSource& random);
    ~BarsGame();

    void Deal(int seed, GameModes mode);
    // Lays out a board from text: one string per pile, cards deepest first, like "?Ks Qh 9d" ("?" = face down).
    void Layout(const std::vector<std::string>& columns, const std::vector<std::string>& stock = {},
                const std::vector<std::string>& foundations = {});

    Dispatcher& dispatcher;
    RoutineRunner& routines;
    RandomSource& random;

    // These services are plain members, so a test can reach in and change them, for example to
    // lock the input or to attach a popup state.
    ChosenSeedSource seedSource;
    NoDailyChallenge dailyChallenge;
    RegularGameSession session;
    SwitchableInput input;
    StatePopups popups;
    NoJourney journey;
    NoSimulation simulation;

    GameModeVariable gameModeVariable{dispatcher, "game_mode", GameModes::OneSuit};
    CardsDataVariable cardsDataVariable{dispatcher, "cards_data"};
    BoardSettingsVariable boardSettingsVariable{dispatcher, "board_settings"};
    MovesDataVariable movesDataVariable{dispatcher, "moves_data"};
    IntVariable seedVariable{dispatcher, "seed", 0};
    BoolVariable inGameChestProcessingVariable{dispatcher, "in_game_chest_processing", false};
    // Unlike its neighbours it is built on the routines and not on the dispatcher.
    ProcessesVariable animationsProcessesVariable{routines};
    FloatVariable currentAnimationSpeedVariable{dispatcher, "current_animation_speed", 1.0f};
    BoolVariable autoNoMovesPopupConfig{dispatcher, "auto_no_moves_popup", true};
    BoolVariable debugWinJourneyGameVariable{dispatcher, "debug_win_journey_game", false};
    IntVariable wildCardsAmountConfig{dispatcher, "wild_cards_amount", 3};
    DictionaryVariable_IntCard wildCardsMovesData{dispatcher, "wild_cards_moves_data"};

    // The events belong to the game, so tests and bars can raise or listen to the same ones as the
    // managers.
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

    // Declared after the variables, events and services, so the managers are built once those
    // exist and are destroyed before them. Keep new dependencies above this point.
    CardsManager cardsManager;
    MovesManager movesManager;
    HintsManager hintsManager;
    HeadlessBoardReloader boardReloader;
};

}  // namespace tenfold::test
