/*
 * Keeps a set of owner names and writes the variable only when it differs from the set's state, so
 * a further owner's hold causes no new write.
 */
#include "flow/ScreenLock.h"

namespace tenfold {

void ScreenLock::Lock(const std::string& owner) {
    _owners.insert(owner);
    Publish();
}

void ScreenLock::Unlock(const std::string& owner) {
    _owners.erase(owner);
    Publish();
}

void ScreenLock::Publish() {
    if (_screenLockedVariable.Value() != IsLocked()) {
        _screenLockedVariable.SetValue(IsLocked());
    }
}

}  // namespace tenfold
