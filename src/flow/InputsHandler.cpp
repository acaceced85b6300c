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
    _refs.screenLockedVariable.SetValue(true);
    _refs.inputsBlockProcesses.AddProcess(id, amount);
}

void InputsHandler::UnlockInputs(const std::string& id, int amount) {
    _refs.screenLockedVariable.SetValue(false);
    _refs.inputsBlockProcesses.RemoveProcess(id, amount);
}

InputsHandler::Subscription InputsHandler::Subscribe(const std::function<void()>& action) {
    return Subscription{_refs.screenLockedVariable.Subscribe(action), _refs.inputsBlockProcesses.Subscribe(action)};
}

}  // namespace tenfold
