#pragma once

#include "framework/RecordVariable.h"
#include "modes/DailyChallengeData.h"

namespace tenfold {

// The stored daily challenge record; each change is made in place and saved and announced at once.
class DailyChallengeVariable : public RecordVariable<DailyChallengeData> {
public:
    using RecordVariable<DailyChallengeData>::Variable;

    void SetNotificationsState(bool state);
    void SetActiveState(bool state);
    void SetDate(const DateTime& date);
};

}  // namespace tenfold
