/*
 * Keeps a reading as one count of seconds since 1970 and derives the calendar fields from it
 * whenever they are asked for. Civil takes the day part and TimeOfDay the remainder, and the
 * single-field getters build on these two. Text is parsed into six numbers, checked, and only then
 * turned back into seconds by FromCivil.
 */
#include "engine/DateTime.h"

#include <charconv>
#include <cstdio>

namespace tenfold {

using namespace std::chrono;

DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second) {
    const sys_days date{std::chrono::year{year} / month / day};
    return DateTime(date + hours{hour} + minutes{minute} + seconds{second});
}

// Floor rounds towards the past, so readings before 1970 land on the right day: one second before
// the epoch is 1969-12-31, and TimeOfDay gives 23:59:59 rather than a negative time.
year_month_day DateTime::Civil() const { return year_month_day{floor<days>(_seconds)}; }

hh_mm_ss<seconds> DateTime::TimeOfDay() const { return hh_mm_ss<seconds>{_seconds - floor<days>(_seconds)}; }

int DateTime::Year() const { return static_cast<int>(Civil().year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(Civil().month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(Civil().day())); }
int DateTime::Hour() const { return static_cast<int>(TimeOfDay().hours().count()); }
int DateTime::Minute() const { return static_cast<int>(TimeOfDay().minutes().count()); }
int DateTime::Second() const { return static_cast<int>(TimeOfDay().seconds().count()); }

int DateTime::DayOfWeek() const { return static_cast<int>(weekday{floor<days>(_seconds)}.c_encoding()); }

int DateTime::DaysInMonth() const {
    const auto civil = Civil();
    // The calendar resolves `last` for the year as well as the month, so February gives 29 in 2024
    // and 28 in 2025.
    return static_cast<int>(static_cast<unsigned>((civil.year() / civil.month() / last).day()));
}

DateTime DateTime::Date() const { return DateTime(floor<days>(_seconds)); }

DateTime DateTime::AddSeconds(std::int64_t count) const { return DateTime(_seconds + seconds{count}); }

DateTime DateTime::AddDays(int count) const { return DateTime(_seconds + days{count}); }

int DateTime::DaysUntil(const DateTime& other) const {
    // Both sides are cut to midnight before subtracting, so 23:59 to 00:01 the next day counts as
    // 1, and an earlier date gives a negative count.
    return static_cast<int>((floor<days>(other._seconds) - floor<days>(_seconds)).count());
}

std::int64_t DateTime::Ticks() const {
    constexpr std::int64_t kSecondsFromYearOneTo1970 = 62135596800;
    constexpr std::int64_t kTicksPerSecond = 10'000'000;
    // The epoch itself gives 621355968000000000. The sum is done in whole seconds first, so the
    // result is always a multiple of ten million.
    return (_seconds.time_since_epoch().count() + kSecondsFromYearOneTo1970) * kTicksPerSecond;
}

std::string DateTime::ToIsoString() const {
    char text[32];
    std::snprintf(text, sizeof(text), "%04d-%02d-%02dT%02d:%02d:%02d", Year(), Month(), Day(), Hour(), Minute(),
                  Second());
    return text;
}

std::optional<DateTime> DateTime::FromIsoString(std::string_view text) {
    int parts[6] = {0, 0, 0, 0, 0, 0};
    const char separators[6] = {'-', '-', 'T', ':', ':', '\0'};
    const char* cursor = text.data();
    const char* end = text.data() + text.size();
    for (int i = 0; i < 6; ++i) {
        auto [next, error] = std::from_chars(cursor, end, parts[i]);
        if (error != std::errc{}) {
            return std::nullopt;
        }
        cursor = next;
        // The null separator marks the seconds, the last field, after which no character is
        // consumed.
        if (separators[i] != '\0') {
            if (cursor == end || *cursor != separators[i]) {
                return std::nullopt;
            }
            ++cursor;
        }
    }
    // Anything left over fails the parse, so a trailing "Z" or fraction of a second is refused.
    if (cursor != end) {
        return std::nullopt;
    }
    const year_month_day date{std::chrono::year{parts[0]} / parts[1] / parts[2]};
    // FromCivil checks nothing itself, so impossible readings such as 30 February or hour 24 must
    // stop here. The tests below zero are needed because from_chars accepts a minus sign.
    if (!date.ok() || parts[3] > 23 || parts[4] > 59 || parts[5] > 59 || parts[3] < 0 || parts[4] < 0 ||
        parts[5] < 0) {
        return std::nullopt;
    }
    return FromCivil(parts[0], parts[1], parts[2], parts[3], parts[4], parts[5]);
}

}  // namespace tenfold
