#pragma once

#include <set>
#include <string>

#include "framework/Variables.h"

namespace tenfold {

// The screen lock, held by its owners (the deal, the wand's flight, the game-over ceremony, the input-blocking
// processes): each takes and releases its own hold, in any order, and the screen is free only once every owner
// has let go. The lock's variable tells the screen.
class ScreenLock {
public:
    explicit ScreenLock(BoolVariable& screenLockedVariable) : _screenLockedVariable(screenLockedVariable) {}
    ScreenLock(const ScreenLock&) = delete;
    ScreenLock& operator=(const ScreenLock&) = delete;

    // An owner holds the lock once, however often it locks.
    void Lock(const std::string& owner);
    void Unlock(const std::string& owner);
    bool IsLocked() const { return !_owners.empty(); }
    bool IsLockedBy(const std::string& owner) const { return _owners.contains(owner); }

private:
    void Publish();

    BoolVariable& _screenLockedVariable;
    std::set<std::string> _owners;
};

}  // namespace tenfold
