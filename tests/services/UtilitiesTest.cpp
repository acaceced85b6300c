/*
 * Checks small stateless helpers for time text, random picks, ranges and colours against worked
 * values. The random tests seed their own generator, so a run repeats the same draws.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "services/ColorExtensions.h"
#include "services/EnumerableExtensions.h"
#include "services/GenericExtensions.h"
#include "services/ListExtensions.h"
#include "services/Utils.h"

namespace tenfold {
namespace {

TEST(UtilsTest, FormatTimeShowsMinutesAndTwoDigitSeconds) {
    // Fractions are cut off, so 5.9 gives 0:05; minutes run on past an hour, so 3600 gives 60:00;
    // negative times show as zero.
    const std::pair<double, const char*> cases[] = {{0, "0:00"}, {5.9, "0:05"}, {75, "1:15"},
                                                    {3600, "60:00"}, {-3, "0:00"}};
    for (const auto& [seconds, expected] : cases) {
        EXPECT_EQ(Utils::FormatTime(seconds), expected) << seconds;
    }
}

TEST(UtilsTest, RandomUnrepeatableValuesAreDistinctAndStopWhenThePoolRunsOut) {
    RandomSource random;
    random.Seed(11);
    // Both bounds are included, so 0 to 4 holds five values and a request for ten yields just
    // those five.
    auto all = Utils::GetRandomUnrepeatableValues(0, 4, 10, random);
    ASSERT_EQ(all.size(), 5u);
    std::sort(all.begin(), all.end());
    EXPECT_EQ(all, (std::vector<int>{0, 1, 2, 3, 4}));
    const auto three = Utils::GetRandomUnrepeatableValues(1, 9, 3, random);
    EXPECT_EQ(std::set<int>(three.begin(), three.end()).size(), 3u);
    // A lower bound above the upper one is an empty pool.
    EXPECT_TRUE(Utils::GetRandomUnrepeatableValues(5, 4, 3, random).empty());
}

TEST(CoreExtensionsTest, RandomChoiceAndShuffleAreUniform) {
    RandomSource random;
    random.Seed(3);
    const std::vector<int> list{0, 1, 2, 3};
    std::map<int, int> chosen;
    std::map<int, int> firstAfterShuffle;
    for (int i = 0; i < 4000; ++i) {
        ++chosen[ListExtensions::Random(list, random)];
        const auto shuffled = EnumerableExtensions::Shuffle(list, random);
        ++firstAfterShuffle[shuffled.front()];
        ASSERT_TRUE(std::is_permutation(shuffled.begin(), shuffled.end(), list.begin()));
    }
    for (int value : list) {
        // 4000 draws over four values average 1000 each with a standard deviation near 27, so 150
        // leaves ample room while still catching a skewed choice.
        EXPECT_NEAR(chosen[value], 1000, 150) << value;
        EXPECT_NEAR(firstAfterShuffle[value], 1000, 150) << value;
    }
}

TEST(CoreExtensionsTest, IsBetweenAndRgbHex) {
    EXPECT_TRUE(GenericExtensions::IsBetween(5, 1, 5));
    // The last argument excludes the upper bound only: 5 drops out here, while 1 stays in below.
    EXPECT_FALSE(GenericExtensions::IsBetween(5, 1, 5, true));
    EXPECT_TRUE(GenericExtensions::IsBetween(1, 1, 5, true));
    EXPECT_FALSE(GenericExtensions::IsBetween(0, 1, 5));
    EXPECT_EQ(ColorExtensions::ToRGBHex(Color::FromRgb(0x0AFFC3, 0.2f)), "#0AFFC3");
    // Channels are clamped before conversion: 1.2 becomes FF and -1 becomes 00. Half of 255 is
    // 127.5, which rounds up to 128, or 80 in hex.
    EXPECT_EQ(ColorExtensions::ToRGBHex(Color{1.2f, -1.0f, 0.5f, 1.0f}), "#FF0080");
}

}  // namespace
}  // namespace tenfold
