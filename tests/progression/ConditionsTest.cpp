/*
 * Checks that the conditions compare a counter with a fixed number or with another counter at the
 * moment IsValid is called, and that a condition lacking a variable does not hold.
 */
#include <gtest/gtest.h>

#include "engine/Dispatcher.h"
#include "progression/Condition_EqualToInt.h"
#include "progression/Condition_GreaterThanOrEqual.h"
#include "progression/Condition_GreaterThanOrEqualInt.h"

namespace tenfold {
namespace {

// One pair of values with the expected answers for "equal" and "at least"; the last serves both
// the fixed and the two-variable form.
struct Comparison {
    int first, second;
    bool equal, atLeast;
};

TEST(ConditionsTest, ComparisonsOfCountersHoldOnlyWithTheirVariables) {
    Dispatcher dispatcher;
    IntVariable first{dispatcher, "first", 0};
    IntVariable second{dispatcher, "second", 0};
    const Comparison cases[] = {{1, 1, true, true}, {2, 1, false, true}, {0, 1, false, false}, {-3, -3, true, true}};
    for (const auto& [a, b, equal, atLeast] : cases) {
        first.SetValue(a);
        second.SetValue(b);
        EXPECT_EQ(Condition_EqualToInt(&first, b).IsValid(), equal) << a << " = " << b;
        EXPECT_EQ(Condition_GreaterThanOrEqualInt(&first, b).IsValid(), atLeast) << a << " >= " << b;
        EXPECT_EQ(Condition_GreaterThanOrEqual(&first, &second).IsValid(), atLeast) << a << " >= " << b;
    }
    first.SetValue(5);
    // The numbers are picked so that a missing variable read as zero would pass: 0 equals 0, and 0
    // is at least -100. False therefore shows that null is handled by itself.
    EXPECT_FALSE(Condition_EqualToInt(nullptr, 0).IsValid());
    EXPECT_FALSE(Condition_GreaterThanOrEqualInt(nullptr, -100).IsValid());
    EXPECT_FALSE(Condition_GreaterThanOrEqual(&first, nullptr).IsValid());
    EXPECT_FALSE(Condition_GreaterThanOrEqual(nullptr, &first).IsValid());
}

}  // namespace
}  // namespace tenfold
