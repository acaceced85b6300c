/*
 * Sets the object's active state from a game type comparison, on enable and after each change
 * until disabled.
 */
#include "flow/GameTypeVariable_ObjectToggler.h"

namespace tenfold {

void GameTypeVariable_ObjectToggler::OnEnable() {
    if (!_subscription.IsSubscribed()) {
        _subscription = _refs.gameTypeVariable.Subscribe([this] { Toggle(); });
    }
    Toggle();
}

void GameTypeVariable_ObjectToggler::OnDisable() {
    _subscription.Reset();
}

void GameTypeVariable_ObjectToggler::Toggle() {
    const bool matches = _refs.gameTypeVariable.Value() == _refs.gameType;
    // Works as exclusive or: a match with invert set hides the object, a mismatch with invert set
    // shows it.
    _refs.object.SetActive(matches != _refs.invert);
}

}  // namespace tenfold
