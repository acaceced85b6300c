/*
 * Tracks how far one counter has come towards a target and fires a callback when counting gets it
 * there. Progress arrives as the counter's full value, not as a step, so the same call serves live
 * counting and a silent rebuild.
 */
#include "progression/goals/Goal.h"

#include <algorithm>
#include <cctype>

namespace tenfold {

float Goal::CompletionPercent() const {
    // A target of zero or less already counts as completed, and returning here avoids dividing by
    // zero.
    if (TargetCompletion <= 0) {
        return 1.0f;
    }
    return std::min(static_cast<float>(CurrentCompletion) / static_cast<float>(TargetCompletion), 1.0f);
}

void Goal::SetCurrentCompletion(int value, bool initialization) {
    if (IsCompleted()) {
        return;
    }
    CurrentCompletion = std::min(value, TargetCompletion);
    // With a target of 3 and a value of 5 the progress is stored as 3 before the callback runs, so
    // the callback already sees a completed goal.
    if (value >= TargetCompletion && !initialization && OnComplete) {
        OnComplete();
    }
}

std::string Goal::ToString() const {
    std::string spaced;
    for (const char letter : GoalTypeName(GoalType)) {
        if (!spaced.empty() && std::isupper(static_cast<unsigned char>(letter))) {
            spaced += ' ';
        }
        spaced += letter;
    }
    return spaced + " (" + std::to_string(TargetCompletion) + ")";
}

void to_json(Json& json, const Goal& goal) {
    json = Json{{"GoalType", static_cast<std::int32_t>(goal.GoalType)}, {"TargetCompletion", goal.TargetCompletion}};
}

void from_json(const Json& json, Goal& goal) {
    // Read as a plain integer, with no range check here; GoalsPreset::ProblemFor turns down
    // unknown types.
    std::int32_t type = static_cast<std::int32_t>(goal.GoalType);
    ReadMember(json, "GoalType", type);
    goal.GoalType = static_cast<GoalTypes>(type);
    ReadMember(json, "TargetCompletion", goal.TargetCompletion);
}

}  // namespace tenfold
