#pragma once

#include <string>

#include "engine/RandomSource.h"
#include "services/ads/InternetReachabilitySystem.h"

namespace tenfold {

// Whether an advert request is filled: never while offline, otherwise by the kind's fill rate (0 never, 1 always)
// drawn from the game's random source. A rate of 0 or 1 draws nothing, so the default setting leaves the sequence
// of every other draw as it was.
class AdFill {
public:
    AdFill(RandomSource& random, const InternetReachabilitySystem& reachability)
        : _random(random), _reachability(reachability) {}

    bool Loads(const std::string& kind, float fillRate) const;
    // A rate outside 0..1 from the configuration, brought into it with a log line.
    static float ClampedRate(const std::string& kind, float fillRate);
    bool IsOnline() const { return _reachability.IsOnline(); }

private:
    RandomSource& _random;
    const InternetReachabilitySystem& _reachability;
};

}  // namespace tenfold
