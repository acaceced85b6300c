/*
 * Checks whether a pool of groups can supply a full day and converts the pool to and from JSON.
 * The check stops at the first problem found, and an empty text means none.
 */
#include "progression/goals/GoalsPreset.h"

namespace tenfold {

std::string GoalsPreset::ProblemFor(int slots) const {
    // Slots are drawn without repeats, so 2 groups cannot fill 3 slots.
    if (static_cast<int>(Groups.size()) < slots) {
        return std::to_string(Groups.size()) + " groups for " + std::to_string(slots) + " slots";
    }
    for (std::size_t i = 0; i < Groups.size(); ++i) {
        if (Groups[i].Goals.empty()) {
            return "group " + std::to_string(i) + " has no goal";
        }
        for (const auto& goal : Groups[i].Goals) {
            if (goal->TargetCompletion < 1) {
                return "group " + std::to_string(i) + " has a target of " + std::to_string(goal->TargetCompletion);
            }
            // Relies on the enum values being contiguous from first to last; a type outside them
            // has no counter and could not advance.
            if (goal->GoalType < GoalTypes::WinRandomGame || goal->GoalType > GoalTypes::WatchVideo) {
                return "group " + std::to_string(i) + " has an unknown goal type " + GoalTypeName(goal->GoalType);
            }
        }
    }
    return {};
}

void to_json(Json& json, const GoalsPreset& preset) {
    Json groups = Json::array();
    for (const auto& group : preset.Groups) {
        groups.push_back(group);
    }
    json = Json{{"Groups", groups}};
}

void from_json(const Json& json, GoalsPreset& preset) {
    ReadMember(json, "Groups", preset.Groups);
}

}  // namespace tenfold
