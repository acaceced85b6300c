#pragma once

#include <functional>
#include <vector>

#include "engine/RandomSource.h"
#include "engine/RoutineRunner.h"
#include "framework/Events.h"
#include "framework/ProcessesVariable.h"
#include "framework/Variables.h"
#include "rules/BoardSettings.h"
#include "rules/CardsData.h"
#include "rules/CardsManager.h"
#include "rules/DictionaryVariable_IntCard.h"
#include "rules/IBoardAnimations.h"
#include "rules/IDailyChallengeState.h"
#include "rules/IGamePopups.h"
#include "rules/IGameSession.h"
#include "rules/IGameSimulation.h"
#include "rules/IInputLock.h"
#include "rules/IJourneyGameplay.h"
#include "rules/MoveConsequences.h"
#include "rules/MovesData.h"

namespace tenfold {

class HintsManager;

// Executes every change of the layout as a move, forward or backward; keeps the history and its counters; lifts
// complete runs, decides when the game is over, plays autocomplete, and performs the two power-ups.
class MovesManager {
public:
    struct Refs {
        MovesDataVariable& movesDataVariable;
        CardsDataVariable& cardsDataVariable;
        BoardSettingsVariable& boardSettingsVariable;
        CardsManager& cardsManager;
        HintsManager& hintsManager;
        IGameSession& gameManager;
        IInputLock& inputsHandler;
        IJourneyGameplay& journeysGameplayLogic;
        IDailyChallengeState& dailyChallengesManager;
        IGameSimulation& gameResultSimulator;
        IGamePopups& popups;
        const IBoardAnimations& board;
        RoutineRunner& routines;
        RandomSource& random;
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
        SimpleEvent& onAutocompleteClickedEvent;
        MoveEvent& onMoveCompletedEvent;
        MoveConsequencesEvent& onMoveConsequencesEvent;
        // Raised by the board when a run it flew home has landed.
        MoveEvent& onRunLandedEvent;
        MoveEvent& onPreviousMoveCompletedEvent;
        SimpleEvent& onLevelCompletionChangedEvent;
        SimpleEvent& onBoardRefreshedEvent;
        IntBoolEvent& onSeriesPlacedEvent;
        SimpleEvent& onGameCompletedEvent;
        SimpleEvent& onGameFinishedPerformanceEvent;
    };

    explicit MovesManager(Refs refs) : _refs(refs) {}
    MovesManager(const MovesManager&) = delete;
    MovesManager& operator=(const MovesManager&) = delete;
    ~MovesManager();

    void OnEnable();
    void OnDisable();

    // Moves, undo and deals.
    void DoMove(Move move, bool isUndo);
    void DoMoveToColumn(Card& card, int columnId, MoveType moveType);
    void UseCardsFromStock();
    void UndoLatestMove();
    void AddMove(const Move& move) { _refs.movesDataVariable.Edit().Add(move); }
    void DeleteMove() { _refs.movesDataVariable.Edit().Remove(); }
    void Reset();
    void SaveData();
    bool IsMoveAlreadyCompleted(const Move& move) const;
    bool ShouldWaitStockCardsAnimation() const;
    std::vector<Card*> GetLatestMoveCards() const;
    void OnHintUsed(const Move& move, bool moveAlreadyCompleted, bool isAutoHint);

    const std::vector<Move>& CompletedMoves() const { return History().CompletedMoves; }
    bool HasMovesToUndo() const { return !History().CompletedMoves.empty(); }
    int TotalUndosUsed() const { return History().TotalUndosUsed; }
    int TotalHintsUsed() const { return History().TotalHintsUsed; }
    int TotalWandsUsed() const { return History().TotalWandsUsed; }
    int TotalWildCardsUsed() const { return History().TotalWildCardsUsed; }
    const tenfold::BoardSettings& BoardSettings() const { return _refs.boardSettingsVariable.Value(); }

    // Run completion and the end of the game.
    bool CompleteColumn(int columnId);
    void CheckBoardState(float delay);
    void CheckForGameOver();
    void CompleteGame();
    bool IsStuck() const;
    void AutocompleteGame(int maxMovesCount, std::function<void()> onComplete);
    void OnAutocompleteClicked();
    bool IsProcessingAutocomplete() const { return _refs.routines.IsRunning(_autocompleteHandle); }
    void SimulateGameResultClicked();
    void Debug_CompleteGame();

    // Power-ups.
    void UseMagicWand(const std::function<void()>& onWillBeUsed);
    void DoCompleteCard(Card& card);
    void UseWildCards(const std::function<void()>& onWillBeUsed);
    bool CouldUseWildCards() const;
    // The offer of the chosen wild cards shows the one chosen for `column` face up until it is placed there; false
    // when none waits for it.
    bool ShowWildCard(int column);
    // Places the wild card chosen for `column` there; false when none waits for it.
    bool PlaceWildCard(int column);

private:
    const MovesData& History() const { return _refs.movesDataVariable.Value(); }
    bool IsApplicable(const Move& move) const;
    void ApplyBackward(Move& move);
    void ApplyForward(const Move& move);
    void ApplyConsequences(const Move& move);
    void Refresh(const Move& move, ColumnRefresh refresh);
    void OnRunLanded(const Move& move);
    // Runs lifted before the current move whose columns still wait for their landing.
    void SettleLandedRuns();
    struct Landing;
    void Land(Landing& landing);
    bool IsSimulating() const { return _refs.gameResultSimulator.SimulationInProgress(); }
    void CancelPendingChecks();
    Routine CheckCompletionAfterMove(Move move);
    Routine BoardCheck(float delay);
    Routine GameOverCheckNextFrame();
    bool ForcedOpenGoalCardShown() const;
    int PlaceWildCards(std::vector<Card*> candidates, std::map<int, CardPtr>& chosen, int amount);

    Refs _refs;
    RoutineHandle _autocompleteHandle;
    RoutineHandle _completionCheckHandle;
    RoutineHandle _boardCheckHandle;
    RoutineHandle _gameOverCheckHandle;
    std::vector<ScopedSubscription> _subscriptions;
    struct Landing {
        Move move;
        MoveConsequences consequences;
    };
    // Runs on their way to a foundation, oldest first.
    std::vector<Landing> _landings;
};

}  // namespace tenfold
