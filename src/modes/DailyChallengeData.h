#pragma once

#include <cstdint>

#include "engine/DateTime.h"
#include "framework/JsonRecord.h"

namespace tenfold {

// The daily challenge in play: whether the current game is one, its previous state, the buttons' new-content
// marker and the chosen day, as whole days after 1970-01-01 (0: not chosen yet, which reads as today).
class DailyChallengeData {
public:
    // Constant, never stored: the day from which _day counts.
    static inline const DateTime EpochStart{};
    // The last day a stored record may name (9999-12-31); a larger count is damage, not a date.
    static constexpr std::int32_t LastDay = 2932896;

    bool IsActive() const { return _isActive; }
    bool IsPreviouslyActive() const { return _isPreviouslyActive; }
    bool HasNewNotifications() const { return _hasNewNotifications; }
    void SetActive(bool state) {
        _isPreviouslyActive = _isActive;
        _isActive = state;
    }
    void SetHasNewNotifications(bool state) { _hasNewNotifications = state; }
    std::int32_t Day() const { return _day; }

    // The chosen day's midnight; today's when none was chosen. `today` is the local date from the clock.
    DateTime Date(const DateTime& today) const;
    // The whole days from EpochStart to `date`, the time of day truncated toward zero.
    void SetDate(const DateTime& date);
    // The deal seed of Date.
    std::int32_t Seed(const DateTime& today) const;

    friend void to_json(Json& json, const DailyChallengeData& data);
    friend void from_json(const Json& json, DailyChallengeData& data);

private:
    bool _isActive = false;
    bool _isPreviouslyActive = false;
    bool _hasNewNotifications = false;
    std::int32_t _day = 0;
};

}  // namespace tenfold
