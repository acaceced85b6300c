#include "flow/GameOverHandler.h"

namespace tenfold {

void GameOverHandler::OnEnable() {
    if (_completedSubscription != 0) {
        return;
    }
    _completedSubscription = _refs.onGameCompletedEvent.Subscribe([this] { OnGameCompleted(); });
    _animationSubscription = _refs.onWinAnimationCompletedEvent.Subscribe([this] { OnWinAnimationCompleted(); });
    for (SimpleEvent* started :
         {&_refs.onNewGameStartedEvent, &_refs.onDailyChallengeGameStartedEvent, &_refs.onRetryGameEvent}) {
        _startSubscriptions.emplace_back(started,
                                         started->Subscribe([this] { _refs.screenLock.Unlock(ScreenLockOwner); }));
    }
}

void GameOverHandler::OnDisable() {
    if (_completedSubscription == 0) {
        return;
    }
    _refs.onGameCompletedEvent.Unsubscribe(_completedSubscription);
    _refs.onWinAnimationCompletedEvent.Unsubscribe(_animationSubscription);
    _completedSubscription = _animationSubscription = 0;
    for (auto& [event, id] : _startSubscriptions) {
        event->Unsubscribe(id);
    }
    _startSubscriptions.clear();
    _refs.routines.Kill(_delay);
}

void GameOverHandler::OnGameCompleted() {
    _refs.screenLock.Lock(ScreenLockOwner);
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
