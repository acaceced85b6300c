/*
 * Declares the manager that ties the rules, the screens and the stored counters into one running
 * game. It keeps little state of its own: moves, time, score and game type live in shared
 * variables passed in through Refs, while the three public flags and the clock's handle live here.
 * OnEnable must run before events reach it, and OnDisable or destruction drops the subscriptions.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "engine/RoutineRunner.h"
#include "flow/FlowInterfaces.h"
#include "flow/GameTypes.h"
#include "framework/Events.h"
#include "framework/Variables.h"
#include "rules/CardsManager.h"
#include "rules/GameModes.h"
#include "rules/IGameSession.h"
#include "rules/IGameSimulation.h"
#include "rules/IJourneyGameplay.h"
#include "rules/Move.h"
#include "services/IInterstitialAds.h"
#include "services/InformationPopupEvent.h"
#include "services/UISystem.h"

namespace tenfold {

class MovesManager;

// The game in play as a whole: starting new games and retries (asking before one is abandoned), counting moves and
// seconds, pausing the clock behind other screens, booking an abandoned game as lost and a win into today's bests.
class GameManager : public IGameSession {
public:
    // All but gameUnpausedStates are references, so what they point to must outlive the manager.
    struct Refs {
        IntVariable& scoreVariable;
        IntVariable& movesVariable;
        IntVariable& timeVariable;
        DateTimeVariable& latestWinDateVariable;
        IntVariable& totalWinsTodayVariable;
        IntVariable& bestScoreTodayVariable;
        IntVariable& fewestMovesTodayVariable;
        IntVariable& fastestWinTodayVariable;
        GameTypeVariable& gameTypeVariable;
        // The type of the game being left, which decides how an abandoned game is booked as lost.
        GameTypeVariable& previousGameTypeVariable;
        BoolVariable& gamePausedVariable;
        GameModeVariable& activeGameModeVariable;
        GameModeVariable& settingsGameModeVariable;
        // The screens in front of which the clock keeps running; any other current screen pauses
        // it.
        std::vector<const UIStateBase*> gameUnpausedStates;
        UIStateBase& gameState;
        UISystem& uiSystem;
        CardsManager& cardsManager;
        MovesManager& movesManager;
        IGameSimulation& gameResultSimulator;
        IJourneyGameplay& journeysGameplayLogic;
        IJourneyGameFlow& journeyGameFlow;
        IDailyChallengeActivation& dailyChallenge;
        IInterstitialAds& ads;
        RoutineRunner& routines;
        Clock& clock;
        SimpleEvent& onNewGameStartedEvent;
        SimpleEvent& onDailyChallengeGameStartedEvent;
        SimpleEvent& onRetryGameEvent;
        SimpleEvent& onGameCompletedEvent;
        MoveEvent& onMoveCompleted;
        BoolEvent& onGameLostEvent;
        StringEvent& journeyGameLostEvent;
        SimpleEvent& onGameStartedPerformanceEvent;
        SimpleEvent& onGameFinishedPerformanceEvent;
        InformationPopupEvent& informationPopupEvent;
    };

    explicit GameManager(Refs refs) : _refs(std::move(refs)) {}
    GameManager(const GameManager&) = delete;
    GameManager& operator=(const GameManager&) = delete;
    ~GameManager() override { OnDisable(); }

    void OnEnable();
    void OnDisable();

    // Sets the game type at once, then asks if a game is in progress. onGameConfirmed runs just
    // before the new game starts, and either callback may be empty.
    void StartGame(bool newGame, GameTypes gameType, const std::string& placement,
                   std::function<void()> onBackClicked = {}, std::function<void()> onGameConfirmed = {});
    void ShowNewGameConfirmationPopup(const std::string& placement, std::function<void()> onBackClicked,
                                      std::function<void()> onGameConfirmed);
    // Skips the question and the type variables, so gameType should match what StartGame has
    // already stored.
    void StartGameConfirmed(bool newGame, GameTypes gameType);
    void RetryGameConfirmed();

    void StartTimer();
    void StopTimer() override;

    int Moves() const { return _refs.movesVariable.Value(); }
    int Time() const { return _refs.timeVariable.Value(); }
    // Both flags start false, so this holds from construction until a game completes or is
    // cancelled.
    bool IsGameInProgress() const { return !IsGameCompleted && !IsGameCanceled; }
    bool IsGameWon() const;
    bool IsDailyChallengeGame() const { return _refs.gameTypeVariable.Value() == GameTypes::DailyChallenge; }
    bool IsJigsawGame() const { return _refs.gameTypeVariable.Value() == GameTypes::JigsawEvent; }
    bool IsJourneyGame() const override { return _refs.gameTypeVariable.Value() == GameTypes::JourneysEvent; }
    bool IsTimerRunning() const { return _refs.routines.IsRunning(_timer); }

    // Set when the completion event arrives and cleared by the deferred reset of the next start;
    // the clock ends itself when it sees this.
    bool IsGameCompleted = false;
    // Marks a game given up through the popup until the reset that follows clears it.
    bool IsGameCanceled = false;
    bool IsGameRewardsClaimed = false;

private:
    void OnNewGameStarted();
    void OnRetryGame();
    void ResetGameStats();
    void OnMoveCompleted(const Move& move);
    void OnGameCompleted();
    void OnUiStateChanged(UIStateBase* state);
    bool AnyCardOutsideFoundations() const;
    Routine ClockRoutine();

    Refs _refs;
    // The handle of the running ClockRoutine; StartTimer asks the runner about it so that only one
    // clock runs.
    RoutineHandle _timer;
    // Also serves as the enabled mark: OnEnable does nothing unless this is empty.
    std::vector<ScopedSubscription> _subscriptions;
};

}  // namespace tenfold
