/*
 * Reads the machine's clock unless a fixed reading is set, which then answers for both UTC and
 * local time.
 */
#include "engine/Clock.h"

#include <ctime>

namespace tenfold {

using namespace std::chrono;

DateTime Clock::UtcNow() const {
    if (_fixed) {
        return *_fixed;
    }
    return DateTime(floor<seconds>(system_clock::now()));
}

DateTime Clock::LocalNow() const {
    if (_fixed) {
        return *_fixed;
    }
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return DateTime::FromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                               local.tm_sec);
}

// This also freezes a running clock: afterwards its reading changes only through Advance or Set.
void Clock::Advance(std::int64_t seconds) { _fixed = LocalNow().AddSeconds(seconds); }

}  // namespace tenfold
