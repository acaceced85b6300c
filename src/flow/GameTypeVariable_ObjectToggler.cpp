#include "flow/GameTypeVariable_ObjectToggler.h"

namespace tenfold {

void GameTypeVariable_ObjectToggler::OnEnable() {
    if (_subscription == 0) {
        _subscription = _refs.gameTypeVariable.Subscribe([this] { Toggle(); });
    }
    Toggle();
}

void GameTypeVariable_ObjectToggler::OnDisable() {
    if (_subscription != 0) {
        _refs.gameTypeVariable.Unsubscribe(_subscription);
        _subscription = 0;
    }
}

void GameTypeVariable_ObjectToggler::Toggle() {
    const bool matches = _refs.gameTypeVariable.Value() == _refs.gameType;
    _refs.object.SetActive(matches != _refs.invert);
}

}  // namespace tenfold
