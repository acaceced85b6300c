#pragma once

#include "framework/ConfigurableVariable.h"
#include "framework/RecordVariable.h"
#include "progression/goals/GoalsPreset.h"

namespace tenfold {

// The pool of goal groups, remotely configurable as one JSON object.
class GoalsPresetVariable_Configurable : public Configurable<RecordVariable<GoalsPreset>> {
public:
    using Configurable::Configurable;
};

}  // namespace tenfold
