#include <gtest/gtest.h>

#include <limits>

#include "engine/Dispatcher.h"
#include "services/Inventory.h"

namespace tenfold {
namespace {

TEST(ResourceTest, TrySpendSpendsOnlyWhatThereIsAndReportsTheSink) {
    Dispatcher dispatcher;
    Resource coins(dispatcher, "coins", "coins", "icon_coins", 100);
    std::vector<ResourceFlow> sinks;
    coins.onSinkEvent.Subscribe([&](const ResourceFlow& flow) { sinks.push_back(flow); });
    EXPECT_TRUE(coins.TrySpend(60, "theme"));
    EXPECT_FALSE(coins.TrySpend(41, "theme"));
    EXPECT_FALSE(coins.TrySpend(-5, "theme"));
    EXPECT_EQ(coins.Value(), 40);
    ASSERT_EQ(sinks.size(), 1u);
    EXPECT_EQ(sinks[0].balance, 40);
    EXPECT_EQ(sinks[0].amount, 60);
    EXPECT_EQ(sinks[0].source, "theme");
}

TEST(ResourceTest, AwardAddsNotifiesNextFrameAndStopsAtTheLargestInt) {
    Dispatcher dispatcher;
    Resource hints(dispatcher, "hints", "hints", "icon_hints", 0);
    int notified = 0;
    hints.Subscribe([&] { ++notified; });
    hints.Award(3, "daily_bonus");
    hints.Award(-2, "daily_bonus");
    EXPECT_EQ(hints.Value(), 3);
    EXPECT_EQ(notified, 0);
    dispatcher.Update();
    EXPECT_EQ(notified, 1);
    hints.SetValue(std::numeric_limits<int>::max() - 1);
    hints.Award(5, "reward");
    EXPECT_EQ(hints.Value(), std::numeric_limits<int>::max());
}

TEST(ResourceTest, TheDisplayValueCanBeHeldBackWhileAnAnimationCountsUp) {
    Dispatcher dispatcher;
    Resource stars(dispatcher, "stars", "stars", "icon_stars", 10);
    std::vector<int> shown;
    stars.onDisplayValueChanged.Subscribe([&](int value) { shown.push_back(value); });
    stars.HoldDisplayValue(10);
    stars.Award(5, "game_won");
    EXPECT_EQ(stars.DisplayValue(), 10);
    stars.SetDisplayValue(12);
    stars.ReleaseDisplayValue();
    EXPECT_EQ(stars.DisplayValue(), 15);
    EXPECT_EQ(shown, (std::vector<int>{10, 12, 15}));
}

TEST(InventoryTest, EveryCounterIsFoundByItsRewardIdAndStoredUnderItsOwnKey) {
    Dispatcher dispatcher;
    Inventory inventory(dispatcher);
    std::vector<std::string> keys;
    for (const char* id : {"coins", "stars", "hints", "magic_wand", "wild_card", "spins"}) {
        Resource* resource = inventory.Find(id);
        ASSERT_NE(resource, nullptr) << id;
        keys.push_back(resource->ValueVariable().Key());
    }
    EXPECT_EQ(inventory.Find("gems"), nullptr);
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(std::unique(keys.begin(), keys.end()), keys.end());
    inventory.Coins().SendSourceEvent(5, 5, "chest");
}

}  // namespace
}  // namespace tenfold
