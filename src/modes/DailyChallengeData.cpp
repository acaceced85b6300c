/*
 * Converts the chosen day between a date, a day count, a deal seed and stored JSON. A count of 0
 * follows the caller's today, so Date and Seed then change with the calendar, while any other
 * count fixes both.
 */
#include "modes/DailyChallengeData.h"

#include "rules/DateSeed.h"

namespace tenfold {

namespace {
constexpr std::int64_t kSecondsPerDay = 86400;
}  // namespace

DateTime DailyChallengeData::Date(const DateTime& today) const {
    const int day = _day == 0 ? EpochStart.DaysUntil(today) : _day;
    return EpochStart.AddDays(day);
}

void DailyChallengeData::SetDate(const DateTime& date) {
    const std::int64_t seconds = (date.Seconds() - EpochStart.Seconds()).count();
    // Two days and five hours are 190800 seconds, which gives day 2.
    _day = static_cast<std::int32_t>(seconds / kSecondsPerDay);
}

std::int32_t DailyChallengeData::Seed(const DateTime& today) const { return DateSeed(Date(today).Ticks()); }

void to_json(Json& json, const DailyChallengeData& data) {
    json = Json{{"_isActive", data._isActive},
                {"_isPreviouslyActive", data._isPreviouslyActive},
                {"_hasNewNotifications", data._hasNewNotifications},
                {"_day", data._day}};
}

void from_json(const Json& json, DailyChallengeData& data) {
    ReadMember(json, "_isActive", data._isActive);
    ReadMember(json, "_isPreviouslyActive", data._isPreviouslyActive);
    ReadMember(json, "_hasNewNotifications", data._hasNewNotifications);
    ReadMember(json, "_day", data._day);
    // A day no calendar reaches is damage: the whole record then reads as a fresh one, not as a game of year 5000.
    if (data._day < 0 || data._day > DailyChallengeData::LastDay) {
        // The members above are already written when this throws, so the caller must drop data and
        // not use it half read.
        throw Json::other_error::create(501, "_day " + std::to_string(data._day) + " is no day", &json);
    }
}

}  // namespace tenfold
