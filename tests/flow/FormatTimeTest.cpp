/*
 * Checks that times are cut, not rounded, to whole seconds (9.9 gives 0:09), that minutes run past
 * 59 and that negative times show as zero.
 */
#include "flow/FormatTime.h"

#include <gtest/gtest.h>

namespace tenfold {
namespace {

TEST(FormatTimeTest, WholeMinutesAndTwoDigitSecondsWithoutHours) {
    const struct {
        float seconds;
        const char* text;
    } cases[] = {{0.0f, "0:00"}, {9.9f, "0:09"}, {75.0f, "1:15"}, {3600.0f, "60:00"}, {-3.0f, "0:00"}};
    for (const auto& c : cases) {
        EXPECT_EQ(Utils::FormatTime(c.seconds), c.text) << c.seconds;
    }
}

}  // namespace
}  // namespace tenfold
