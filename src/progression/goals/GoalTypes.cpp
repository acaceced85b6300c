/*
 * Maps a goal type to its name, or to its number in digits when the value matches no member.
 */
#include "progression/goals/GoalTypes.h"

namespace tenfold {

std::string GoalTypeName(GoalTypes type) {
    switch (type) {
        case GoalTypes::WinRandomGame: return "WinRandomGame";
        case GoalTypes::WinDailyChallengeGame: return "WinDailyChallengeGame";
        case GoalTypes::WatchVideo: return "WatchVideo";
    }
    return std::to_string(static_cast<std::int32_t>(type));
}

}  // namespace tenfold
