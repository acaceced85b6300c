/*
 * Each setter edits the record in place and then calls ForceSerialize, so listeners have run
 * before the setter returns.
 */
#include "modes/DailyChallengeVariable.h"

namespace tenfold {

void DailyChallengeVariable::SetNotificationsState(bool state) {
    Edit().SetHasNewNotifications(state);
    ForceSerialize();
}

void DailyChallengeVariable::SetActiveState(bool state) {
    Edit().SetActive(state);
    ForceSerialize();
}

void DailyChallengeVariable::SetDate(const DateTime& date) {
    Edit().SetDate(date);
    ForceSerialize();
}

}  // namespace tenfold
