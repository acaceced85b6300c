#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tenfold {

// A calendar reading to the second, as a wall clock shows it (UTC or local, as the Clock handed it out).
class DateTime {
public:
    DateTime() = default;
    explicit DateTime(std::chrono::sys_seconds seconds) : _seconds(seconds) {}
    static DateTime FromCivil(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    std::chrono::sys_seconds Seconds() const { return _seconds; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    // 0 = Sunday ... 6 = Saturday.
    int DayOfWeek() const;
    int DaysInMonth() const;

    DateTime Date() const;
    DateTime AddSeconds(std::int64_t seconds) const;
    DateTime AddDays(int days) const;
    // Whole days from this date to the other's date (midnight to midnight).
    int DaysUntil(const DateTime& other) const;
    // Hundreds of nanoseconds from 0001-01-01 00:00:00 in the proleptic Gregorian calendar, as date records kept
    // by other programs count them.
    std::int64_t Ticks() const;

    // "2026-12-22T19:54:38"
    std::string ToIsoString() const;
    static std::optional<DateTime> FromIsoString(std::string_view text);

    auto operator<=>(const DateTime&) const = default;

private:
    std::chrono::year_month_day Civil() const;
    std::chrono::hh_mm_ss<std::chrono::seconds> TimeOfDay() const;

    std::chrono::sys_seconds _seconds{};
};

}  // namespace tenfold
