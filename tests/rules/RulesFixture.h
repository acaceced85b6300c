#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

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

namespace tenfold::test {

class FakeSeedSource : public IDealSeedSource {
public:
    int seed = 0;
    int GetSeed() override { return seed; }
};

class FakeDailyChallenge : public IDailyChallengeState {
public:
    bool active = false;
    int seed = 0;
    int completions = 0;
    bool IsActive() const override { return active; }
    int Seed() const override { return seed; }
    void CompleteChallenge() override { ++completions; }
};

class FakeGameSession : public IGameSession {
public:
    bool journey = false;
    int timerStops = 0;
    bool IsJourneyGame() const override { return journey; }
    void StopTimer() override { ++timerStops; }
};

class FakeInputLock : public IInputLock {
public:
    bool locked = false;
    bool IsInputsLocked() const override { return locked; }
};

class FakePopups : public IGamePopups {
public:
    int noMoves = 0;
    int wildCardsSelections = 0;
    void ShowNoMovesPopup() override { ++noMoves; }
    void ShowWildCardsSelectionPopup() override { ++wildCardsSelections; }
};

// No simulation, or the real simulator once a test hands it over.
class FakeSimulation : public IGameSimulation {
public:
    bool inProgress = false;
    IGameSimulation* real = nullptr;
    bool SimulationInProgress() const override { return real != nullptr ? real->SimulationInProgress() : inProgress; }
    void ParseMove(const Move& move) override {
        if (real != nullptr) {
            real->ParseMove(move);
        }
    }
    void SimulateGameResult(bool reset, std::function<void()> onComplete) override {
        if (real != nullptr) {
            real->SimulateGameResult(reset, std::move(onComplete));
        } else {
            onComplete();
        }
    }
};

class FakeJourney : public IJourneyGameplay {
public:
    bool quickGame = false;
    bool uncover = false;
    int subGoalValue = 0;
    int seed = 0;
    int totalMoves = 0;
    bool won = false;
    bool finished = false;
    int completions = 0;
    int initializations = 0;
    int saves = 0;
    bool IsQuickGameGoal() const override { return quickGame; }
    bool IsUncoverGoal() const override { return uncover; }
    int GoalSubGoalValue() const override { return subGoalValue; }
    int GoalSeed() const override { return seed; }
    int GoalTotalMoves() const override { return totalMoves; }
    CardValue GoalCardValue() const override { return CardValue::Ace; }
    CardSuit GoalCardSuit() const override { return CardSuit::Spade; }
    bool IsJourneyGameWon() const override { return won; }
    bool IsJourneyGameFinished() const override { return finished; }
    void OnJourneyGameCompleted() override { ++completions; }
    void InitializeGoal(const CardsManager&, const GameSimulationData&) override { ++initializations; }
    void SaveGoal() override { ++saves; }
};

// The rules managers wired to fakes, with the board's column reloads, for one test.
class RulesFixture : public ::testing::Test {
protected:
    RulesFixture();

    // Deals a new game and reloads every column as the board does.
    void Deal(int seed, GameModes mode);
    // Lays out a board from text: one string per pile, cards deepest first, like "?Ks Qh 9d" ("?" = face down).
    // Ids follow the order of the text: board columns, then stock piles, then foundation piles. Every column is
    // reloaded afterwards unless `reload` is false.
    void Layout(const std::vector<std::string>& columns, const std::vector<std::string>& stock = {},
                const std::vector<std::string>& foundations = {}, bool reload = true);
    // The cards of a board column as text, deepest first, face-down cards marked "?".
    std::string Column(int columnId) const;
    Card& CardAt(int columnId, int position) const;
    // Steps frames of `seconds` each until `frames` have passed.
    void StepFrames(int frames, float seconds = 0.1f);
    // The whole layout and every card's place and face, for comparing positions.
    std::string Snapshot() const;

    Dispatcher dispatcher;
    RoutineRunner routines;
    RandomSource random;
    FakeSeedSource seedSource;
    FakeDailyChallenge dailyChallenge;
    FakeGameSession session;
    FakeInputLock input;
    FakePopups popups;
    FakeJourney journey;
    FakeSimulation simulation;

    GameModeVariable gameModeVariable{dispatcher, "game_mode", GameModes::OneSuit};
    CardsDataVariable cardsDataVariable{dispatcher, "cards_data"};
    BoardSettingsVariable boardSettingsVariable{dispatcher, "board_settings"};
    MovesDataVariable movesDataVariable{dispatcher, "moves_data"};
    IntVariable seedVariable{dispatcher, "seed", 0};
    BoolVariable inGameChestProcessingVariable{dispatcher, "in_game_chest_processing", false};
    ProcessesVariable animationsProcessesVariable{routines};
    FloatVariable currentAnimationSpeedVariable{dispatcher, "current_animation_speed", 1.0f};
    BoolVariable autoNoMovesPopupConfig{dispatcher, "auto_no_moves_popup", true};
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

    CardsManager cards;
    MovesManager moves;
    HintsManager hints;
    HeadlessBoardReloader reloader;
};

}  // namespace tenfold::test
