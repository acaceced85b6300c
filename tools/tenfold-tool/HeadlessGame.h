#pragma once

#include "engine/Dispatcher.h"
#include "engine/RandomSource.h"
#include "engine/RoutineRunner.h"
#include "framework/Events.h"
#include "framework/ProcessesVariable.h"
#include "framework/Variables.h"
#include "rules/CardsManager.h"
#include "rules/DictionaryVariable_IntCard.h"
#include "rules/GameResultSimulator.h"
#include "rules/HeadlessBoardReloader.h"
#include "rules/HintsManager.h"
#include "rules/MovesManager.h"
#include "tenfold-tool/StandaloneServices.h"

namespace tenfold {

// What the move manager sees of the result simulator. Setting `inProgress` makes moves play as in a simulation
// (complete runs lifted at once, nothing saved) without a simulated play, as a replay of a solution needs.
class SimulationSwitch : public IGameSimulation {
public:
    explicit SimulationSwitch(GameResultSimulator& simulator) : _simulator(simulator) {}
    bool inProgress = false;
    bool SimulationInProgress() const override { return inProgress || _simulator.SimulationInProgress(); }
    void ParseMove(const Move& move) override { _simulator.ParseMove(move); }
    void SimulateGameResult(bool resetToInitialState, std::function<void()> onComplete) override {
        _simulator.SimulateGameResult(resetToInitialState, std::move(onComplete));
    }

private:
    GameResultSimulator& _simulator;
};

// The rules managers wired with their variables, channels and plain stand-ins, with the board's column reloads.
// Frames are stepped by hand, so a simulated play costs no waiting.
class HeadlessGame {
public:
    HeadlessGame();

    // Deals a new game of the given seed and deck, and reloads every column as the board does after a deal.
    void Deal(int seed, GameModes mode, int valuesPerSuit = 13);
    // Plays the deal on the board through the result simulator, to its end.
    void PlayByHints();

    Dispatcher dispatcher;
    RoutineRunner routines;
    RandomSource random;

    ChosenSeedSource seedSource;
    NoDailyChallenge dailyChallenge;
    RegularGameSession session;
    UnlockedInput input;
    NoPopups popups;
    NoJourney journey;

    GameModeVariable gameModeVariable{dispatcher, "game_mode", GameModes::OneSuit};
    CardsDataVariable cardsDataVariable{dispatcher, "cards_data"};
    BoardSettingsVariable boardSettingsVariable{dispatcher, "board_settings"};
    MovesDataVariable movesDataVariable{dispatcher, "moves_data"};
    IntVariable seedVariable{dispatcher, "seed", 0};
    BoolVariable inGameChestProcessingVariable{dispatcher, "in_game_chest_processing", false};
    ProcessesVariable animationsProcessesVariable{routines};
    FloatVariable currentAnimationSpeedVariable{dispatcher, "current_animation_speed", 1.0f};
    BoolVariable autoNoMovesPopupConfig{dispatcher, "auto_no_moves_popup", false};
    BoolVariable debugWinJourneyGameVariable{dispatcher, "debug_win_journey_game", false};
    IntVariable wildCardsAmountConfig{dispatcher, "wild_cards_amount", 3};
    IntVariable debugSeedVariable{dispatcher, "force_seed", 0};
    DictionaryVariable_IntCard wildCardsMovesData{dispatcher, "wild_cards_moves_data"};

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
    SimpleEvent onNewGameStartedEvent;
    SimpleEvent onCardsDealCompletedEvent;

    CardsManager cardsManager;
    MovesManager movesManager;
    HintsManager hintsManager;
    GameResultSimulator simulator;
    SimulationSwitch simulation{simulator};
    HeadlessBoardReloader boardReloader;
};

}  // namespace tenfold
