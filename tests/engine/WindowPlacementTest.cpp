/*
 * Checks how a window's place is chosen from a stored one and the screens at hand: a usable stored
 * place comes back as it was, anything else gives a centred portrait default.
 */
#include <gtest/gtest.h>

#include "engine/WindowPlacement.h"

namespace tenfold {
namespace {

TEST(WindowPlacementTest, TheStoredPlaceIsKeptOnlyWhileAScreenStillHoldsIt) {
    const Rect laptop{0, 0, 1366, 728};
    const Rect monitor{1366, 0, 1920, 1040};
    // Portrait, 90 % of the screen's height, centred: 655 high on the laptop, 9 by 16.
    const WindowPlacement onLaptop{499, 36, 368, 655, false};
    struct Case {
        const char* what;
        std::optional<WindowPlacement> stored;
        std::vector<Rect> screens;
        WindowPlacement expected;
    };
    // The default on the laptop is 728 * 0.9 = 655 high and 655 * 9 / 16 = 368 wide, at x (1366 -
    // 368) / 2 = 499. When the stored place is dropped its last flag still survives, as the case
    // with the missing second screen shows. At x 1300 only 66 of 400 pixels of the top strip are
    // on the laptop, too few to keep.
    const Case cases[] = {
        {"nothing stored", std::nullopt, {laptop}, onLaptop},
        {"a place on the laptop", WindowPlacement{100, 50, 500, 600, false}, {laptop}, {100, 50, 500, 600, false}},
        {"on the second screen", WindowPlacement{1500, 100, 700, 900, false}, {laptop, monitor},
         {1500, 100, 700, 900, false}},
        {"the second screen is gone", WindowPlacement{1500, 100, 700, 900, true}, {laptop},
         {499, 36, 368, 655, true}},
        {"taller than any screen", WindowPlacement{0, 0, 500, 2000, false}, {laptop}, onLaptop},
        {"too small to use", WindowPlacement{10, 10, 20, 30, false}, {laptop}, onLaptop},
        {"its top strip off the screen", WindowPlacement{1300, 10, 400, 500, false}, {laptop}, onLaptop},
        {"no screen known", std::nullopt, {}, {36, 64, 648, 1152, false}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FitPlacement(c.stored, c.screens), c.expected) << c.what;
    }
}

TEST(WindowPlacementTest, ANarrowScreenGetsItsWholeWidth) {
    // Nine tenths of the height is 900, which would want a width of 506, so the width is cut to
    // the screen's 300.
    const WindowPlacement placement = FitPlacement(std::nullopt, {{0, 0, 300, 1000}});
    EXPECT_EQ(placement.width, 300);
    EXPECT_LE(placement.height, 1000);
    EXPECT_GT(placement.height, placement.width);
}

}  // namespace
}  // namespace tenfold
