#pragma once

#include <functional>
#include <string>

#include "framework/JsonRecord.h"
#include "progression/goals/GoalTypes.h"

namespace tenfold {

// One way of finishing a slot: reach `TargetCompletion` on the counter of `GoalType`. Only the type and the target
// are kept; the progress is rebuilt from the day's counters at every start.
class Goal {
public:
    Goal() = default;
    Goal(GoalTypes type, int target) : GoalType(type), TargetCompletion(target) {}

    GoalTypes GoalType = GoalTypes::WinRandomGame;
    int TargetCompletion = 1;
    int CurrentCompletion = 0;
    // Runs when the goal completes by counting; nothing until its group is set up.
    std::function<void()> OnComplete;

    bool IsCompleted() const { return CurrentCompletion >= TargetCompletion; }
    float CompletionPercent() const;

    // A completed goal stays as it is. While counting (not `initialization`) reaching the target runs OnComplete.
    void SetCurrentCompletion(int value, bool initialization);
    void CompleteSilent() { CurrentCompletion = TargetCompletion; }
    void Reset() { CurrentCompletion = 0; }

    // For logs: "Win Random Game (3)".
    std::string ToString() const;
};

void to_json(Json& json, const Goal& goal);
void from_json(const Json& json, Goal& goal);

}  // namespace tenfold
