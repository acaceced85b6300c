#pragma once

#include <string>

#include "services/LocalizationSystem.h"

namespace tenfold {

namespace LocalizationExtensions {

// A remaining time in its largest units: "2d 5h", "5h 12m", "12m 30s", "30s" with two units. Unit texts come from
// the keys "time_days", "time_hours", "time_minutes" and "time_seconds" ("{0}d" in English). Negative times show as 0.
std::string GetLocalizedTime(const LocalizationSystem& localization, long long seconds, int units = 2);

}  // namespace LocalizationExtensions

}  // namespace tenfold
