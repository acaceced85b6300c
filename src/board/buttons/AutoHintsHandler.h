#pragma once

#include <vector>

#include "engine/RoutineRunner.h"
#include "framework/Condition.h"
#include "framework/Events.h"
#include "framework/Variables.h"
#include "rules/Card.h"
#include "rules/HintsManager.h"
#include "rules/IInputLock.h"
#include "services/UISystem.h"

namespace tenfold {

// Shows a hint by itself while the player is idle on the board: one period after the last action, and again every
// period until the player acts. Off when the player switched it off, and when hints are paid for with adverts. A
// period that ends while the input is locked (a deal, a wand's flight) or behind a popup shows nothing.
class AutoHintsHandler {
public:
    struct Refs {
        RoutineRunner& routines;
        UISystem& uiSystem;
        const UIStateBase& mainState;
        BoolVariable& autoHintEnabledVariable;
        HintsManager& hintsManager;
        const Condition& isFirstGameCondition;
        BoolVariable& autoHintEnabledByDefaultConfig;
        BoolVariable& hintsRewardedAdsActiveConfig;
        // Seconds of idleness before a hint; a value that is not above 0 falls back to the default.
        FloatVariable& autoHintPeriodConfig;
        const IInputLock& inputsHandler;
        CardEvent& onCardClick;
        CardEvent& onCardDragStarted;
        CardEvent& onCardDragFinished;
        MoveEvent& onMoveCompleted;
        HintEvent& onHintUsed;
        SimpleEvent& onSystemsInitializedEvent;
    };

    explicit AutoHintsHandler(const Refs& refs);
    AutoHintsHandler(const AutoHintsHandler&) = delete;
    AutoHintsHandler& operator=(const AutoHintsHandler&) = delete;
    ~AutoHintsHandler();

    void OnEnable();
    void OnDisable();

    void RunAutoHints();
    void StopAutoHints();
    bool IsRunning() const { return _refs.routines.IsRunning(_routine); }
    float AutoHintPeriod() const;

    static constexpr float kDefaultAutoHintPeriod = 2.0f;

private:
    void StartPeriod();
    void ShowAutoHintIfIdle();

    Refs _refs;
    RoutineHandle _routine;
    bool _enabled = false;
    std::vector<ScopedSubscription> _subscriptions;
};

}  // namespace tenfold
