#pragma once

#include <string>
#include <vector>

#include "framework/JsonRecord.h"
#include "progression/goals/GoalsGroup.h"

namespace tenfold {

// The pool the day's slots are drawn from.
struct GoalsPreset {
    std::vector<GoalsGroup> Groups;

    // Empty when a full day can be drawn for `slots` slots; otherwise what is wrong, for the log.
    std::string ProblemFor(int slots) const;
};

void to_json(Json& json, const GoalsPreset& preset);
void from_json(const Json& json, GoalsPreset& preset);

}  // namespace tenfold
