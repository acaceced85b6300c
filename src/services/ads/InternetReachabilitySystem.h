#pragma once

#include "framework/Variables.h"

namespace tenfold {

// Whether the device is online. The game has no network of its own, so it is online unless the offline switch (a
// tester's, or a test's) says otherwise; a platform's real reachability check plugs in here.
class InternetReachabilitySystem {
public:
    explicit InternetReachabilitySystem(const BoolVariable& offlineSwitch) : _offlineSwitch(offlineSwitch) {}

    bool IsOnline() const { return !_offlineSwitch.Value(); }

private:
    const BoolVariable& _offlineSwitch;
};

}  // namespace tenfold
