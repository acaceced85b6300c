#pragma once

#include <cstdint>

#include "framework/JsonRecord.h"
#include "framework/RecordVariable.h"

namespace tenfold {

// Lifetime statistics of one number of suits. A best of 0 means that there is none yet.
struct StatsData {
    std::int32_t BestScore = 0;
    std::int32_t FewestMoves = 0;
    std::int32_t ShortestTime = 0;
    std::int32_t GamesWon = 0;
    std::int32_t GamesLost = 0;
    std::int32_t GamesWonWithoutUndo = 0;
    std::int32_t BestWinStreak = 0;

    int TotalGames() const { return GamesWon + GamesLost; }
    float GamesWinRate() const {
        return TotalGames() <= 0 ? 0.0f : static_cast<float>(GamesWon) / static_cast<float>(TotalGames()) * 100.0f;
    }
};

void to_json(Json& json, const StatsData& stats);
void from_json(const Json& json, StatsData& stats);

using StatsVariable = RecordVariable<StatsData>;

}  // namespace tenfold
