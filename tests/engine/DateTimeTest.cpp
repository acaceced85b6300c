/*
 * Pins down calendar arithmetic, the ISO text form and a clock that is set by hand, using fixed
 * dates so that the results do not depend on the day of the run.
 */
#include "engine/DateTime.h"

#include <gtest/gtest.h>

#include "engine/Clock.h"

namespace tenfold {
namespace {

TEST(DateTimeTest, CalendarFieldsAndDayArithmeticAcrossAMonthAndALeapDay) {
    const auto date = DateTime::FromCivil(2024, 2, 28, 23, 59, 30);
    EXPECT_EQ(date.DaysInMonth(), 29);
    const auto next = date.AddSeconds(31);
    EXPECT_EQ(next.ToIsoString(), "2024-02-29T00:00:01");
    // Calendar days are counted, not spans of 24 hours: 31 seconds across midnight make one day.
    EXPECT_EQ(date.DaysUntil(next), 1);
    EXPECT_EQ(date.AddDays(2).Month(), 3);
    EXPECT_EQ(DateTime::FromCivil(2026, 12, 22).DayOfWeek(), 2);  // a Tuesday
}

TEST(DateTimeTest, IsoTextRoundTripsAndRejectsWhatIsNotADate) {
    const auto date = DateTime::FromCivil(2026, 12, 22, 19, 54, 38);
    EXPECT_EQ(DateTime::FromIsoString(date.ToIsoString()), date);
    // Month 13, 30 February, a date without a time, hour 24 and a trailing zone letter are each
    // refused.
    for (const char* bad : {"", "2026-13-01T00:00:00", "2026-02-30T00:00:00", "2026-12-22", "2026-12-22T24:00:00",
                            "2026-12-22T10:00:00Z", "garbage"}) {
        EXPECT_FALSE(DateTime::FromIsoString(bad)) << bad;
    }
}

TEST(DateTimeTest, ASetClockReadsWhatItWasSetToAndAdvances) {
    Clock clock;
    clock.Set(DateTime::FromCivil(2026, 1, 31, 12));
    clock.Advance(24 * 3600);
    EXPECT_EQ(clock.LocalNow().ToIsoString(), "2026-02-01T12:00:00");
}

}  // namespace
}  // namespace tenfold
