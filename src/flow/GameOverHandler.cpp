/*
 * Holds the screen lock from the completed-game event until one of three start events releases it.
 * In between, a delayed routine either activates the win animation state or, when the game is not
 * won, raises the animation-completed event itself, so both outcomes reach the one handler that
 * opens the game-over states.
 */
#include "flow/GameOverHandler.h"

namespace tenfold {

void GameOverHandler::OnEnable() {
    if (!_subscriptions.empty()) {
        return;
    }
    _subscriptions.push_back(_refs.onGameCompletedEvent.Subscribe([this] { OnGameCompleted(); }));
    _subscriptions.push_back(_refs.onWinAnimationCompletedEvent.Subscribe([this] { OnWinAnimationCompleted(); }));
    for (SimpleEvent* started :
         {&_refs.onNewGameStartedEvent, &_refs.onDailyChallengeGameStartedEvent, &_refs.onRetryGameEvent}) {
        _subscriptions.push_back(started->Subscribe([this] { _refs.screenLock.Unlock(ScreenLockOwner); }));
    }
}

void GameOverHandler::OnDisable() {
    if (_subscriptions.empty()) {
        return;
    }
    _subscriptions.clear();
    _refs.routines.Kill(_delay);
}

void GameOverHandler::OnGameCompleted() {
    _refs.screenLock.Lock(ScreenLockOwner);
    // A repeated completion restarts the wait, so two delayed calls never run for one ending.
    _refs.routines.Kill(_delay);
    _delay = _refs.routines.CallAfter(WinAnimationDelay, [this] {
        if (_refs.gameManager.IsGameWon()) {
            _refs.winAnimationState.Activate();
        } else {
            _refs.onWinAnimationCompletedEvent.Invoke();
        }
    });
}

void GameOverHandler::OnWinAnimationCompleted() {
    // A second notice while the popup is current must not close and reopen it.
    if (_refs.uiSystem.CurrentState() == &_refs.gameOverPopupState) {
        return;
    }
    _refs.uiSystem.OnBackAll();
    if (_refs.gameManager.IsGameWon()) {
        _refs.uiSystem.OnBack_Screen();
    }
    _refs.gameOverSequenceState.Activate();
    _refs.gameOverPopupState.Activate();
}

}  // namespace tenfold
