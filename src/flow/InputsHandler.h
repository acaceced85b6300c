#pragma once

#include <string>

#include "flow/ScreenLock.h"
#include "framework/ProcessesVariable.h"
#include "framework/Variables.h"
#include "rules/IInputLock.h"
#include "rules/IJourneyGameplay.h"
#include "services/UISystem.h"

namespace tenfold {

// The input lock: the screen lock and the named reasons that block input, read together. Each reason holds the
// screen lock under its own name, so reasons and the lock's other owners let go in any order.
class InputsHandler : public IInputLock {
public:
    struct Refs {
        BoolVariable& screenLockedVariable;
        ScreenLock& screenLock;
        ProcessesVariable& inputsBlockProcesses;
        UISystem& uiSystem;
        const UIStateBase& gameState;
        IJourneyGameplay& journeysGameplayLogic;
    };

    explicit InputsHandler(Refs refs) : _refs(refs) {}

    bool IsInputsLocked() const override;
    // Cards answer only on the board screen (or with no popup open), with nothing blocking, in a running game.
    bool CardInteractionsBlocked() const;

    void LockInputs(const std::string& id, int amount = 1);
    void UnlockInputs(const std::string& id, int amount = 1);

    // A listener of both the screen lock and the block set, for as long as the handle is held.
    struct Subscription {
        ScopedSubscription lock;
        ScopedSubscription processes;
    };
    [[nodiscard]] Subscription Subscribe(const std::function<void()>& action);

private:
    Refs _refs;
};

}  // namespace tenfold
