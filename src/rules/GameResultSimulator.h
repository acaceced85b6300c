#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/RandomSource.h"
#include "engine/RoutineRunner.h"
#include "framework/Events.h"
#include "framework/Variables.h"
#include "rules/BoardSettings.h"
#include "rules/CardsManager.h"
#include "rules/GameModes.h"
#include "rules/GameSimulationData.h"
#include "rules/HintsManager.h"
#include "rules/IGameSimulation.h"
#include "rules/IJourneyGameplay.h"
#include "rules/MovesManager.h"

namespace tenfold {

// Plays a deal by itself, always taking the hint, with no animation, sound, score or save, and records when cards
// were uncovered and lifted and when empty columns and long runs first appeared. While it plays, everything else
// stands aside (SimulationInProgress), and DoMove lifts complete runs at once.
class GameResultSimulator : public IGameSimulation {
public:
    struct Refs {
        SimpleEvent& onNewGameStartedEvent;
        SimpleEvent& onCardsDealCompletedEvent;
        CardsManager& cardsManager;
        MovesManager& movesManager;
        HintsManager& hintsManager;
        std::vector<GameModeVariable*> gameModeVariables;
        IntVariable& debugSeedVariable;
        IJourneyGameplay& journeysGameplayLogic;
        BoardSettingsVariable& boardSettingsVariable;
        RoutineRunner& routines;
        RandomSource& random;
    };

    // A deal played by hints ends long before this; the bound only guards against a hint search gone wrong.
    static constexpr int MaxSimulatedMoves = 10000;

    explicit GameResultSimulator(Refs refs) : _refs(std::move(refs)) {}
    GameResultSimulator(const GameResultSimulator&) = delete;
    GameResultSimulator& operator=(const GameResultSimulator&) = delete;
    ~GameResultSimulator() override;

    void OnEnable();
    void OnDisable();

    bool SimulationInProgress() const override { return _simulationInProgress; }
    void ParseMove(const Move& move) override;
    void SimulateGameResult(bool resetToInitialState, std::function<void()> onComplete) override;
    void SimulateGame(bool journeyGame, bool resetToInitialState, std::function<void()> onComplete);
    void SimulateJourneyGameMoves(const std::function<void()>& onCompleted);
    // The design-time run: deals a new game of the chosen mode and seed and plays it out on the board.
    void SimulateGameResult();
    void OnCardsDealCompleted();

    // Who plays: the hint by default; an automatic player may choose otherwise. No move ends the play.
    void SetMoveChoice(std::function<std::optional<Move>()> nextMove) { _nextMove = std::move(nextMove); }

    const GameSimulationData& SimulationData() const { return _gameSimulationData; }
    const std::string& Logs() const { return _logs; }
    bool IsProcessing() const { return _isProcessing; }

    // Design-time settings.
    bool _useRandomSeed = false;
    int _seed = 0;
    GameModes _gameMode = GameModes::Unknown;

private:
    Routine PlayDeal(bool resetToInitialState, std::function<void()> onComplete);
    void PlayHints(int maxMoves);
    int LongestMovableRun() const;

    Refs _refs;
    bool _simulationInProgress = false;
    bool _isProcessing = false;
    GameSimulationData _gameSimulationData;
    std::string _logs;
    std::function<std::optional<Move>()> _nextMove;
    RoutineHandle _playHandle;
    ScopedSubscription _dealCompletedSubscription;
};

}  // namespace tenfold
