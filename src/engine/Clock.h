#pragma once

#include <optional>

#include "engine/DateTime.h"

namespace tenfold {

// Calendar time. The game reads the date only from here, so tests can set it.
class Clock {
public:
    DateTime UtcNow() const;
    DateTime LocalNow() const;

    // Fixes the clock at a local time (UTC is taken to be the same reading); nullopt gives the machine's clock back.
    void Set(std::optional<DateTime> localNow) { _fixed = localNow; }
    // Fixes the clock that many seconds after what it reads now.
    void Advance(std::int64_t seconds);

private:
    std::optional<DateTime> _fixed;
};

}  // namespace tenfold
