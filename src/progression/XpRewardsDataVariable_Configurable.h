#pragma once

#include "framework/ConfigurableVariable.h"
#include "framework/RecordVariable.h"
#include "progression/XpRewardType.h"
#include "progression/XpRewardsData.h"

namespace tenfold {

// The XP prices of the reward rules, remotely configurable as one JSON object.
class XpRewardsDataVariable_Configurable : public Configurable<RecordVariable<XpRewardsData>> {
public:
    using Configurable::Configurable;

    // The price of one rule; 0 for a value that names none.
    int GetXpReward(XpRewardType type) const;
};

}  // namespace tenfold
