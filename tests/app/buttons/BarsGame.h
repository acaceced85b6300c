#pragma once

#include "services/UIStateBase.h"
#include "tenfold-tool/RulesAssembly.h"
#include "rules/StandaloneServices.h"

namespace tenfold::test {

// The rules' popups opened as the game opens them: by activating their UI states.
class StatePopups : public IGamePopups {
public:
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
    bool locked = false;
    bool IsInputsLocked() const override { return locked; }
};

class NoSimulation : public IGameSimulation {
public:
    bool SimulationInProgress() const override { return false; }
    void ParseMove(const Move&) override {}
    void SimulateGameResult(bool, std::function<void()> onComplete) override { onComplete(); }
};

// The main thread and the stand-ins, ahead of the rules that use them.
struct BarsGameGround {
    Dispatcher& dispatcher;
    RoutineRunner& routines;
    RandomSource& random;

    ChosenSeedSource seedSource;
    NoDailyChallenge dailyChallenge;
    RegularGameSession session;
    SwitchableInput input;
    StatePopups popups;
    NoJourney journey;
    NoSimulation simulation;
    NoBoard board;
};

// The rules managers on the application's main thread and routines, so the bars see them as in the game.
class BarsGame : public BarsGameGround, public RulesAssembly {
public:
    BarsGame(Dispatcher& dispatcher, RoutineRunner& routines, RandomSource& random);

    void Deal(int seed, GameModes mode);
};

}  // namespace tenfold::test
