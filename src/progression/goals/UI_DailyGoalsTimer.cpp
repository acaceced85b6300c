/*
 * Turns the local clock into a countdown text to the next midnight and rewrites it on a repeating
 * routine.
 */
#include "progression/goals/UI_DailyGoalsTimer.h"

#include <cstdio>

namespace tenfold {

void UI_DailyGoalsTimer::Activate() {
    // Killing the earlier routine first keeps a second activation from leaving two running.
    Deactivate();
    Refresh();
    _refresh = _refs.routines.CallEvery(kRefreshPeriod, [this] { Refresh(); });
}

void UI_DailyGoalsTimer::Refresh() {
    const DateTime now = _refs.clock.LocalNow();
    // At 18:57:51 the next date starts in 18129 seconds, which Format shows as 5:02:09.
    const std::int64_t left = (now.Date().AddDays(1).Seconds() - now.Seconds()).count();
    _refs.text.SetText(Format(_refs.localization.Localize("time_left"), left));
}

std::string UI_DailyGoalsTimer::Format(const std::string& timeLeft, std::int64_t secondsToMidnight) {
    const long long seconds = secondsToMidnight < 0 ? 0 : secondsToMidnight;
    char clock[32];
    std::snprintf(clock, sizeof clock, "%lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return timeLeft + ": " + clock;
}

}  // namespace tenfold
