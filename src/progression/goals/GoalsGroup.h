#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "framework/JsonRecord.h"
#include "progression/goals/Goal.h"

namespace tenfold {

// One slot of the day: alternative goals, any one of which finishes it. A copy of a group shares its goal objects,
// so the slot's views see the progress its manager counts.
class GoalsGroup {
public:
    GoalsGroup() = default;
    explicit GoalsGroup(std::vector<std::shared_ptr<Goal>> goals) : Goals(std::move(goals)) {}

    std::vector<std::shared_ptr<Goal>> Goals;

    bool IsCompleted() const;
    // Finishing any goal finishes them all, silently, then tells `onGoalCompleted`.
    void Init(std::function<void()> onGoalCompleted);
    void CompleteAll();
    void Reset();
    // The goal nearest its end: the first with the highest share done; null for an empty group.
    const Goal* ClosestGoal() const;
    // The same goals as new objects, so that what the copy counts leaves this one alone.
    GoalsGroup CopyGoals() const;
};

void to_json(Json& json, const GoalsGroup& group);
void from_json(const Json& json, GoalsGroup& group);

}  // namespace tenfold
