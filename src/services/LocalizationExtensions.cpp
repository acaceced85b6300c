/*
 * Splits a number of seconds into days, hours, minutes and seconds and joins the localized parts
 * with spaces.
 */
#include "services/LocalizationExtensions.h"

#include <algorithm>
#include <array>

namespace tenfold::LocalizationExtensions {

std::string GetLocalizedTime(const LocalizationSystem& localization, long long seconds, int units) {
    seconds = std::max(0LL, seconds);
    const std::array<long long, 4> sizes{86400, 3600, 60, 1};
    const std::array<const char*, 4> keys{"time_days", "time_hours", "time_minutes", "time_seconds"};
    std::size_t first = 0;
    // Stops at seconds at the latest, so 0 still gives one part.
    while (first + 1 < sizes.size() && seconds < sizes[first]) {
        ++first;
    }
    std::string text;
    long long rest = seconds;
    // With two units, 3725 gives 1 hour and 2 minutes; the last 5 seconds are dropped, not
    // rounded.
    for (std::size_t unit = first; unit < sizes.size() && unit < first + static_cast<std::size_t>(std::max(1, units));
         ++unit) {
        const long long amount = rest / sizes[unit];
        rest -= amount * sizes[unit];
        if (!text.empty()) {
            text += ' ';
        }
        text += localization.Localize(keys[unit], TextCase::AsIs, {std::to_string(amount)});
    }
    return text;
}

}  // namespace tenfold::LocalizationExtensions
