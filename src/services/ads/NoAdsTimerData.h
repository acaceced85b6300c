#pragma once

#include <cstdint>

#include "framework/JsonRecord.h"

namespace tenfold {

// When the ad-free period ends, as Unix time in seconds (UTC). Stored as its end, the period runs on while the game
// is closed; 0, the default, is an end long past.
struct NoAdsTimerData {
    std::int64_t noAdsEndDateTime = 0;
};

void to_json(Json& json, const NoAdsTimerData& data);
void from_json(const Json& json, NoAdsTimerData& data);

}  // namespace tenfold
