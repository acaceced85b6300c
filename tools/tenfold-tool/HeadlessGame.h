#pragma once

#include "rules/GameResultSimulator.h"
#include "tenfold-tool/RulesAssembly.h"
#include "rules/StandaloneServices.h"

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

// The frame machinery and plain stand-ins a headless game runs on, built before the rules that use them.
struct HeadlessGround {
    Dispatcher dispatcher;
    RoutineRunner routines;
    RandomSource random;

    ChosenSeedSource seedSource;
    NoDailyChallenge dailyChallenge;
    RegularGameSession session;
    UnlockedInput input;
    NoPopups popups;
    NoJourney journey;
    NoBoard board;
};

// The rules with the result simulator on plain stand-ins. Frames are stepped by hand, so a simulated play costs no
// waiting.
class HeadlessGame : public HeadlessGround, public RulesAssembly {
public:
    HeadlessGame();

    // Deals a new game of the given seed and deck, and reloads every column as the board does after a deal.
    void Deal(int seed, GameModes mode, int valuesPerSuit = 13);
    // Plays the deal on the board through the result simulator, to its end.
    void PlayByHints();

    IntVariable debugSeedVariable{dispatcher, "force_seed", 0};
    SimpleEvent onNewGameStartedEvent;
    SimpleEvent onCardsDealCompletedEvent;
    GameResultSimulator simulator;
    SimulationSwitch simulation{simulator};
};

}  // namespace tenfold
