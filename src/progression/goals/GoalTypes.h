#pragma once

#include <cstdint>
#include <string>

namespace tenfold {

// Which of the day's counters advances a goal.
enum class GoalTypes : std::int32_t {
    WinRandomGame = 0,
    WinDailyChallengeGame = 1,
    WatchVideo = 2,
};

// The member's name, as description keys are built from it: "WinRandomGame".
std::string GoalTypeName(GoalTypes type);

}  // namespace tenfold
