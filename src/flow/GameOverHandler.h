#pragma once

#include <vector>

#include "engine/RoutineRunner.h"
#include "flow/GameManager.h"
#include "framework/Events.h"
#include "framework/Variables.h"
#include "services/UISystem.h"

namespace tenfold {

// The step from a finished game to the game-over screens: the screen locks, the win animation plays, then the
// game-over sequence and popup open.
class GameOverHandler {
public:
    struct Refs {
        BoolVariable& screenLockedVariable;
        GameManager& gameManager;
        UISystem& uiSystem;
        RoutineRunner& routines;
        UIStateBase& winAnimationState;
        UIStateBase& gameOverSequenceState;
        UIStateBase& gameOverPopupState;
        SimpleEvent& onGameCompletedEvent;
        SimpleEvent& onWinAnimationCompletedEvent;
    };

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
