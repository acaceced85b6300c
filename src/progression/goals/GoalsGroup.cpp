/*
 * Makes a set of alternative goals behave as one slot, finished as soon as one of them is. Init
 * links the goals so that one completing by counting pulls the others to their targets; the
 * rebuild from counters goes round those links and completes goals one by one.
 */
#include "progression/goals/GoalsGroup.h"

#include <algorithm>

namespace tenfold {

// An empty group is never completed.
bool GoalsGroup::IsCompleted() const {
    return std::any_of(Goals.begin(), Goals.end(), [](const auto& goal) { return goal->IsCompleted(); });
}

// The goals hold weak links to each other, so a group that goes takes its goals with it.
void GoalsGroup::Init(std::function<void()> onGoalCompleted) {
    std::vector<std::weak_ptr<Goal>> siblings(Goals.begin(), Goals.end());
    for (const auto& goal : Goals) {
        // Assigning replaces an earlier callback, so running Init again does not make a completion
        // report twice. The siblings include the goal itself, which is harmless as it is already
        // at its target.
        goal->OnComplete = [siblings, onGoalCompleted] {
            for (const auto& sibling : siblings) {
                if (auto alive = sibling.lock()) {
                    alive->CompleteSilent();
                }
            }
            if (onGoalCompleted) {
                onGoalCompleted();
            }
        };
    }
}

void GoalsGroup::CompleteAll() {
    for (const auto& goal : Goals) {
        goal->CompleteSilent();
    }
}

void GoalsGroup::Reset() {
    for (const auto& goal : Goals) {
        goal->Reset();
    }
}

const Goal* GoalsGroup::ClosestGoal() const {
    const Goal* closest = nullptr;
    for (const auto& goal : Goals) {
        // The strict comparison keeps the earlier goal on a tie: 1 of 2 and 2 of 4 are both 0.5,
        // so the first stays.
        if (closest == nullptr || goal->CompletionPercent() > closest->CompletionPercent()) {
            closest = goal.get();
        }
    }
    return closest;
}

GoalsGroup GoalsGroup::CopyGoals() const {
    GoalsGroup copy;
    for (const auto& goal : Goals) {
        copy.Goals.push_back(std::make_shared<Goal>(goal->GoalType, goal->TargetCompletion));
    }
    return copy;
}

void to_json(Json& json, const GoalsGroup& group) {
    Json goals = Json::array();
    for (const auto& goal : group.Goals) {
        goals.push_back(*goal);
    }
    json = Json{{"Goals", goals}};
}

void from_json(const Json& json, GoalsGroup& group) {
    // Cleared first, so a missing or null list leaves an empty group.
    group.Goals.clear();
    if (auto it = json.find("Goals"); it != json.end() && !it->is_null()) {
        for (const auto& item : it->get<std::vector<Goal>>()) {
            group.Goals.push_back(std::make_shared<Goal>(item.GoalType, item.TargetCompletion));
        }
    }
}

}  // namespace tenfold
