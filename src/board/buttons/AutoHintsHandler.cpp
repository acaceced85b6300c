/*
 * Turns board events into one repeating timer that asks for automatic hints. Clicks, finished
 * drags and completed moves cancel the shown hint and start a fresh wait, while a drag start or
 * leaving the main state cancels both. The handlers live from OnEnable to OnDisable, and the
 * routine they share is killed before each restart, so two timers never run together.
 */
#include "board/buttons/AutoHintsHandler.h"

#include "engine/Log.h"

namespace tenfold {

AutoHintsHandler::AutoHintsHandler(const Refs& refs) : _refs(refs) {}

AutoHintsHandler::~AutoHintsHandler() { OnDisable(); }

void AutoHintsHandler::OnEnable() {
    if (_enabled) {
        return;
    }
    _enabled = true;
    _subscriptions.push_back(_refs.uiSystem.onStateChanged.Subscribe([this](UIStateBase* state, bool) {
        // Runs at every state change, so opening a popup also takes down a hint; only the main
        // state begins a new wait.
        StopAutoHints();
        if (state == &_refs.mainState) {
            RunAutoHints();
        }
    }));
    _subscriptions.push_back(_refs.onCardClick.Subscribe([this](Card&) { RunAutoHints(); }));
    _subscriptions.push_back(_refs.onCardDragStarted.Subscribe([this](Card&) { StopAutoHints(); }));
    _subscriptions.push_back(_refs.onCardDragFinished.Subscribe([this](Card&) { RunAutoHints(); }));
    _subscriptions.push_back(_refs.onMoveCompleted.Subscribe([this](const Move&) { RunAutoHints(); }));
    // A hint the player asked for restarts the wait but stays up: cancelling here would take down the hint that has
    // just been shown. An automatic hint leaves the period running.
    _subscriptions.push_back(_refs.onHintUsed.Subscribe([this](const Move&, bool, bool isAutoHint) {
        if (!isAutoHint) {
            StartPeriod();
        }
    }));
    _subscriptions.push_back(_refs.onSystemsInitializedEvent.Subscribe([this] {
        // The configured default is written only in a first game; later this handler leaves the
        // variable alone.
        if (_refs.isFirstGameCondition.IsValid()) {
            _refs.autoHintEnabledVariable.SetValue(_refs.autoHintEnabledByDefaultConfig.Value());
        }
    }));
}

void AutoHintsHandler::OnDisable() {
    if (!_enabled) {
        return;
    }
    _enabled = false;
    _subscriptions.clear();
    _refs.routines.Kill(_routine);
}

void AutoHintsHandler::StopAutoHints() {
    _refs.routines.Kill(_routine);
    _refs.hintsManager.CancelHint();
}

void AutoHintsHandler::RunAutoHints() {
    StopAutoHints();
    StartPeriod();
}

void AutoHintsHandler::StartPeriod() {
    _refs.routines.Kill(_routine);
    // Both settings are read only here, so a change made while a timer runs takes effect at the
    // next restart.
    if (!_refs.autoHintEnabledVariable.Value() || _refs.hintsRewardedAdsActiveConfig.Value()) {
        return;
    }
    _routine = _refs.routines.CallEvery(AutoHintPeriod(), [this] { ShowAutoHintIfIdle(); });
}

float AutoHintsHandler::AutoHintPeriod() const {
    const float period = _refs.autoHintPeriodConfig.Value();
    if (period > 0.0f) {
        return period;
    }
    Log::Warning("AutoHintsHandler", "auto_hint_period " + std::to_string(period) + " is not above 0; using " +
                                         std::to_string(kDefaultAutoHintPeriod));
    return kDefaultAutoHintPeriod;
}

void AutoHintsHandler::ShowAutoHintIfIdle() {
    // Returning leaves the repeating timer running, so the next period tries again.
    if (_refs.inputsHandler.IsInputsLocked() || _refs.uiSystem.CurrentState() != &_refs.mainState) {
        return;
    }
    _refs.hintsManager.ShowAutoHint();
}

}  // namespace tenfold
