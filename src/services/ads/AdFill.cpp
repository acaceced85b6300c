/*
 * Answers one advert request by testing the connection first, then the clamped rate, then a random
 * draw if the rate leaves the answer open.
 */
#include "services/ads/AdFill.h"

#include <algorithm>

#include "engine/Log.h"

namespace tenfold {

float AdFill::ClampedRate(const std::string& kind, float fillRate) {
    // Negating the range test makes NaN fail it too: NaN becomes 0, while 1.5 becomes 1.
    if (!(fillRate >= 0.0f && fillRate <= 1.0f)) {
        Log::Warning("AdFill", "fill rate " + std::to_string(fillRate) + " of the " + kind +
                                   " adverts is outside 0..1; " + (fillRate > 1.0f ? "1" : "0") + " is used");
        return fillRate > 1.0f ? 1.0f : 0.0f;
    }
    return fillRate;
}

bool AdFill::Loads(const std::string& kind, float fillRate) const {
    if (!_reachability.IsOnline()) {
        return false;
    }
    const float rate = ClampedRate(kind, fillRate);
    if (rate >= 1.0f) {
        return true;
    }
    return rate > 0.0f && _random.Chance(rate);
}

}  // namespace tenfold
