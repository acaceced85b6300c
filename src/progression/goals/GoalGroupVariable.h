#pragma once

#include "framework/RecordVariable.h"
#include "progression/goals/GoalsGroup.h"

namespace tenfold {

// One slot of the day, stored as its goals' types and targets.
class GoalGroupVariable : public RecordVariable<GoalsGroup> {
public:
    using RecordVariable<GoalsGroup>::RecordVariable;
};

}  // namespace tenfold
