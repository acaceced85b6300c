/*
 * Combines the screen lock's variable and the set of blocking processes into answers about whether
 * input or card play is blocked. Locking writes to both under one id.
 */
#include "flow/InputsHandler.h"

namespace tenfold {

bool InputsHandler::IsInputsLocked() const {
    return _refs.screenLockedVariable.Value() || !_refs.inputsBlockProcesses.IsEmpty();
}

bool InputsHandler::CardInteractionsBlocked() const {
    if (!_refs.uiSystem.IsCurrentOrNoPopup(&_refs.gameState)) {
        return true;
    }
    if (!_refs.inputsBlockProcesses.IsEmpty()) {
        return true;
    }
    return _refs.journeysGameplayLogic.IsJourneyGameFinished();
}

void InputsHandler::LockInputs(const std::string& id, int amount) {
    _refs.screenLock.Lock(id);
    _refs.inputsBlockProcesses.AddProcess(id, amount);
}

// The reason lets go of the screen once all of its amount is given back.
void InputsHandler::UnlockInputs(const std::string& id, int amount) {
    // The amount goes back first, because the check below must see what is left: after locking 2
    // and returning 1, the screen hold stays.
    _refs.inputsBlockProcesses.RemoveProcess(id, amount);
    if (!_refs.inputsBlockProcesses.Contains(id)) {
        _refs.screenLock.Unlock(id);
    }
}

InputsHandler::Subscription InputsHandler::Subscribe(const std::function<void()>& action) {
    // The action is registered with both sources, so a single LockInputs call can run it twice.
    return Subscription{_refs.screenLockedVariable.Subscribe(action), _refs.inputsBlockProcesses.Subscribe(action)};
}

}  // namespace tenfold
