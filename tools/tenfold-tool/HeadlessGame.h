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
#include "rules/MovesManager.h"
#include "tenfold-tool/StandaloneServices.h"

namespace tenfold {

// Plays the rules alone, as the developer tools and benchmarks need them. A flag stands for the result simulator
// until play runs through it.
class SelfPlayFlag : public IGameSimulation {
public:
    bool inProgress = false;
    bool SimulationInProgress() const override { return inProgress; }
    void ParseMove(const Move&) override {}
    void SimulateGameResult(bool, std::function<void()> onComplete) override {
        if (onComplete) {
            onComplete();
        }
    }
};

// The rules managers wired with their variables, channels and plain stand-ins, with the board's column reloads.
class HeadlessGame {
public:
    HeadlessGame();

    // Deals a new game of the given seed and deck, and reloads every column as the board does after a deal.
    void Deal(int seed, GameModes mode, int valuesPerSuit = 13);
    // Takes the hint and plays it until there is none, lifting complete runs as a simulation does.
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
    SelfPlayFlag simulation;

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

    CardsManager cardsManager;
    MovesManager movesManager;
    HintsManager hintsManager;
    HeadlessBoardReloader boardReloader;
};

}  // namespace tenfold
