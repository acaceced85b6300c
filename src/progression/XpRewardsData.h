#pragma once

#include <cstdint>

#include "framework/JsonRecord.h"

namespace tenfold {

// The XP each reward rule is worth, one field per XpRewardType member and named like it.
struct XpRewardsData {
    std::int32_t WinDeal = 0;
    std::int32_t WinDailyChallenge = 0;
    std::int32_t FirstWinOfDay = 0;
    std::int32_t SecondWinOfDay = 0;
    std::int32_t FewestMoveWinOfDay = 0;
    std::int32_t HighestScoreWinOfDay = 0;
    std::int32_t FastestWinOfDay = 0;
    std::int32_t WinWithinSeconds = 0;
    std::int32_t WinWithinMoves = 0;
};

void to_json(Json& json, const XpRewardsData& data);
void from_json(const Json& json, XpRewardsData& data);

}  // namespace tenfold
