/*
 * Checks the counters a player spends and earns, and the inventory that holds them. A counter
 * changes its value at once, but plain subscribers hear of it only when the dispatcher updates.
 * The value on display can be held apart from the real one. A recording registry stands in for
 * storage and shows which keys were registered.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "engine/Dispatcher.h"
#include "services/Inventory.h"

namespace tenfold {
namespace {

// Keeps the keys of what is registered, in place of the player's storage.
struct RecordingStorage : IStoredValueRegistry {
    void Track(IStoredValue& value) override { keys.push_back(value.Key()); }
    void Untrack(IStoredValue& value) override { std::erase(keys, value.Key()); }
    std::vector<std::string> keys;
};

TEST(ResourceTest, TrySpendSpendsOnlyWhatThereIsAndReportsTheSink) {
    Dispatcher dispatcher;
    RecordingStorage storage;
    Resource coins(storage, dispatcher, "coins", "coins", "icon_coins", 100);
    std::vector<ResourceFlow> sinks;
    const ScopedSubscription countingSinks =
        coins.onSinkEvent.Subscribe([&](const ResourceFlow& flow) { sinks.push_back(flow); });
    EXPECT_TRUE(coins.TrySpend(60, "theme"));
    // 100 less 60 leaves 40, so 41 is one too many. A negative amount is refused as well, since
    // taking away -5 would add coins.
    EXPECT_FALSE(coins.TrySpend(41, "theme"));
    EXPECT_FALSE(coins.TrySpend(-5, "theme"));
    EXPECT_EQ(coins.Value(), 40);
    ASSERT_EQ(sinks.size(), 1u);
    // The event carries the balance after the spending, and the two refused calls sent none.
    EXPECT_EQ(sinks[0].balance, 40);
    EXPECT_EQ(sinks[0].amount, 60);
    EXPECT_EQ(sinks[0].source, "theme");
}

TEST(ResourceTest, AwardAddsNotifiesNextFrameAndStopsAtTheLargestInt) {
    Dispatcher dispatcher;
    RecordingStorage storage;
    Resource hints(storage, dispatcher, "hints", "hints", "icon_hints", 0);
    int notified = 0;
    const ScopedSubscription counting = hints.Subscribe([&] { ++notified; });
    hints.Award(3, "daily_bonus");
    // A negative award is ignored and does not lower the 3.
    hints.Award(-2, "daily_bonus");
    EXPECT_EQ(hints.Value(), 3);
    EXPECT_EQ(notified, 0);
    dispatcher.Update();
    EXPECT_EQ(notified, 1);
    // One below the largest int, so an award of 5 would overflow if the sum were not held at the
    // limit.
    hints.SetValue(std::numeric_limits<int>::max() - 1);
    hints.Award(5, "reward");
    EXPECT_EQ(hints.Value(), std::numeric_limits<int>::max());
}

TEST(ResourceTest, TheDisplayValueCanBeHeldBackWhileAnAnimationCountsUp) {
    Dispatcher dispatcher;
    RecordingStorage storage;
    Resource stars(storage, dispatcher, "stars", "stars", "icon_stars", 10);
    std::vector<int> shown;
    const ScopedSubscription recordingShown =
        stars.onDisplayValueChanged.Subscribe([&](int value) { shown.push_back(value); });
    stars.HoldDisplayValue(10);
    // The real value goes from 10 to 15 here, while the display stays at 10 until it is set or
    // released.
    stars.Award(5, "game_won");
    EXPECT_EQ(stars.DisplayValue(), 10);
    stars.SetDisplayValue(12);
    stars.ReleaseDisplayValue();
    EXPECT_EQ(stars.DisplayValue(), 15);
    // No 15 appears before the 12, so the award did not slip through to the display; the release
    // then brings it to the real value.
    EXPECT_EQ(shown, (std::vector<int>{10, 12, 15}));
}

TEST(InventoryTest, EveryCounterIsFoundByItsRewardIdAndStoredUnderItsOwnKey) {
    Dispatcher dispatcher;
    RecordingStorage storage;
    Inventory inventory(storage, dispatcher);
    std::vector<std::string> keys;
    for (const char* id : {"coins", "stars", "hints", "magic_wand", "wild_card", "spins"}) {
        Resource* resource = inventory.Find(id);
        ASSERT_NE(resource, nullptr) << id;
        keys.push_back(resource->ValueVariable().Key());
    }
    EXPECT_EQ(inventory.Find("gems"), nullptr);
    std::sort(keys.begin(), keys.end());
    // std::unique finds only neighbours that are equal, hence the sort before it. It returns the
    // end when no two counters share a key.
    EXPECT_EQ(std::unique(keys.begin(), keys.end()), keys.end());
    std::sort(storage.keys.begin(), storage.keys.end());
    // Equal lists also mean that the inventory registered nothing beyond these six keys.
    EXPECT_EQ(storage.keys, keys) << "every counter is kept between runs";
    // Nobody listens to this event and nothing is checked after it; the call only has to get
    // through.
    inventory.Coins().SendSourceEvent(5, 5, "chest");
}

}  // namespace
}  // namespace tenfold
