#pragma once

#include <vector>

#include "engine/RoutineRunner.h"
#include "flow/GameManager.h"
#include "flow/ScreenLock.h"
#include "framework/Events.h"
#include "framework/Variables.h"
#include "services/UISystem.h"

namespace tenfold {

// The step from a finished game to the game-over screens: the screen locks, the win animation plays, then the
// game-over sequence and popup open. The screen stays locked until the next game starts.
class GameOverHandler {
public:
    struct Refs {
        ScreenLock& screenLock;
        GameManager& gameManager;
        UISystem& uiSystem;
        RoutineRunner& routines;
        UIStateBase& winAnimationState;
        UIStateBase& gameOverSequenceState;
        UIStateBase& gameOverPopupState;
        SimpleEvent& onGameCompletedEvent;
        SimpleEvent& onWinAnimationCompletedEvent;
        // Any of them starts the next game.
        SimpleEvent& onNewGameStartedEvent;
        SimpleEvent& onDailyChallengeGameStartedEvent;
        SimpleEvent& onRetryGameEvent;
    };

    static constexpr const char* ScreenLockOwner = "game_over";

    // How long the finished board stays before the win animation.
    static constexpr float WinAnimationDelay = 1.0f;

    explicit GameOverHandler(Refs refs) : _refs(refs) {}
    GameOverHandler(const GameOverHandler&) = delete;
    GameOverHandler& operator=(const GameOverHandler&) = delete;
    ~GameOverHandler() { OnDisable(); }

    void OnEnable();
    void OnDisable();

private:
    void OnGameCompleted();
    void OnWinAnimationCompleted();

    Refs _refs;
    std::vector<ScopedSubscription> _subscriptions;
    RoutineHandle _delay;
};

}  // namespace tenfold
