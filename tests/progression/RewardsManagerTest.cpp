/*
 * Checks how a chest is put together: which configured entry serves a level, how its list is
 * brought to three rewards, how amounts and weights are drawn, and what bad entries lead to. A
 * test writes a configuration into the variable, asks the manager for a chest and reads what came
 * out of the chest event, which the fixture copies. The manager changes the configured list as it
 * trims or tops it up, so tests configure again where they need a fresh one. The random source is
 * seeded, so runs repeat.
 */
#include <algorithm>
#include <map>
#include <set>

#include "StarsFixture.h"
#include "progression/RewardsManager.h"
#include "progression/WeightedRewardDraw.h"

namespace tenfold {
namespace {

// How many themes each category has left to unlock.
struct ThemesLeft : IThemeUnlocks {
    // A category that was never set has no themes left.
    bool HasThemesToBeUnlocked(ThemesCategories category, int count) const override {
        const auto it = left.find(category);
        return it != left.end() && it->second >= count;
    }
    std::string GetNextLockedThemeId(ThemesCategories, int) const override { return {}; }
    void SetUnlocked(ThemesCategories, const std::string&) override {}
    std::map<ThemesCategories, int> left;
};

using Reward = StarChestRewards::Reward;

class RewardsManagerTest : public StarsFixture {
protected:
    RewardsManagerTest() {
        random.Seed(20240315);
        // The chest is handed over by event alone; the copies hold the latest one, and a new chest
        // overwrites them.
        subscriptions.push_back(chestGiven.Subscribe(
            [this](const ResourceRewards& resources, const std::vector<ThemeReward>& themes) {
                givenResources = resources;
                givenThemes = themes;
            }));
    }
    // Lists resources only; themes arrive apart in givenThemes and are not counted here.
    std::vector<std::string> GivenIds() const {
        std::vector<std::string> ids;
        for (const auto& reward : givenResources) {
            ids.push_back(reward->resourceItem->Id());
        }
        return ids;
    }
    // Replaces the pool and the entries together, which also undoes what earlier chests changed in
    // them.
    void Configure(std::vector<Reward> pool, std::vector<StarChestRewards::Data> data) {
        chests.SetValue(StarChestRewards{.defaultRewards = std::move(pool), .data = std::move(data)});
    }

    Resource coins{storage, dispatcher, "coins", "coins", "icon_coins", 0};
    Resource hints{storage, dispatcher, "hints", "hints", "icon_hints", 0};
    Resource wands{storage, dispatcher, "magic_wand", "magic_wand", "icon_magic_wand", 0};
    Resource wildCards{storage, dispatcher, "wild_card", "wild_card", "icon_wild_card", 0};
    RemoteConfigSourceStub remote;
    StarChestRewardsVariable_Configurable chests{remote, dispatcher, "star_chest_rewards"};
    StarChestRewardsEvent chestGiven;
    ThemesLeft themes;
    RandomSource random;
    UI_RewardCollectionBase coinsCollection;
    // Declared after the resources, variables and event it is wired to. Coins alone have a
    // collection to fly to, so other rewards carry a null one.
    RewardsManager rewards{{
        .resources = {{"coins", &coins}, {"hints", &hints}, {"magic_wand", &wands}, {"wild_card", &wildCards},
                      {"stars", &stars}},
        .rewardCollectionEvents = {{"coins", &coinsCollection}},
        .themesManager = themes,
        .starsManager = manager,
        .starChestRewards = chests,
        .starChestRewardsEvent = chestGiven,
        .random = random,
    }};
    ResourceRewards givenResources;
    std::vector<ThemeReward> givenThemes;
    // Declared last and so destroyed first: the handler is gone before the event and the copies it
    // writes to.
    std::vector<ScopedSubscription> subscriptions;
};

// Entry ids in their configured order and the level to ask for.
struct ChestChoice {
    std::vector<std::string> ids;
    int level;
    // The index of the entry chosen, -1 for the empty fallback.
    int chosen;
};

TEST_F(RewardsManagerTest, TheChestOfALevelIsTheFirstExactEvenOrOddEntryElseTheLargestBelowIt) {
    // With 1, 4 and 10, level 7 has no exact entry and takes 4, the largest below it, while level
    // 0 has nothing below and gets an empty chest. Order decides among matches: odd before 3 wins
    // at level 3. Level 6 matches neither 4 nor odd, so it falls back to 4. An id that is no
    // number, such as sparkle, is passed over, and -1 does not serve level 0.
    const ChestChoice choices[] = {
        {{"even", "3"}, 2, 0}, {{"even", "3"}, 3, 1},       {{"odd", "3"}, 3, 0},        {{"1", "4", "10"}, 7, 1},
        {{"1", "4", "10"}, 0, -1}, {{"1", "4", "10"}, 10, 2}, {{"0", "1"}, 0, 0},         {{"0", "1"}, 5, 1},
        {{"sparkle", "2"}, 3, 1}, {{"-1"}, 0, -1},            {{"2", "even", "odd"}, 2, 0}, {{"4", "odd"}, 6, 0},
    };
    for (const auto& choice : choices) {
        std::vector<StarChestRewards::Data> data;
        for (std::size_t i = 0; i < choice.ids.size(); ++i) {
            // The amount names the entry: with min equal to max the draw is fixed, so entry 0
            // gives 100 and entry 1 gives 200.
            const int marker = 100 * static_cast<int>(i + 1);
            data.push_back({.id = choice.ids[i], .rewards = {{.id = "coins", .weight = 1, .min = marker, .max = marker}}});
        }
        // An empty pool keeps the chest from being topped up, which leaves just the marked reward.
        Configure({}, data);
        level.SetValue(choice.level);
        // Without this a reward left from the previous choice could pass for the answer to this
        // one.
        givenResources.clear();
        rewards.GiveStarChestReward();
        std::string ids;
        for (const auto& id : choice.ids) {
            ids += id + " ";
        }
        if (choice.chosen < 0) {
            EXPECT_TRUE(givenResources.empty()) << ids << "at level " << choice.level;
        } else {
            ASSERT_EQ(givenResources.size(), 1u) << ids << "at level " << choice.level;
            EXPECT_EQ(givenResources[0]->amount, 100 * (choice.chosen + 1)) << ids << "at level " << choice.level;
        }
    }
}

TEST_F(RewardsManagerTest, AChestHoldsThreeTrimmedOrToppedUpAndTheConfiguredListKeepsTheChange) {
    // Equal weights, so which three stay is up to the draw. The test asks only for three different
    // ones and then for the same three again.
    const std::vector<Reward> five = {{"coins", 1, 5, 5}, {"hints", 1, 1, 1}, {"magic_wand", 1, 1, 1},
                                      {"wild_card", 1, 1, 1}, {"stars", 1, 1, 1}};
    Configure({}, {{.id = "0", .rewards = five}});
    rewards.GiveStarChestReward();
    const auto firstIds = GivenIds();
    ASSERT_EQ(firstIds.size(), 3u);
    EXPECT_EQ(std::set<std::string>(firstIds.begin(), firstIds.end()).size(), 3u);
    EXPECT_EQ(chests.Value().data[0].rewards.size(), 3u) << "the trim stays in the configuration";
    // The entry now has exactly three rewards, so nothing is left to trim and no draw can change
    // the list.
    rewards.GiveStarChestReward();
    EXPECT_EQ(GivenIds(), firstIds) << "the next chest of the entry starts from the trimmed list";

    // One configured reward leaves two places for a pool of three; the configured one keeps its
    // place in front.
    Configure({{"hints", 1, 1, 1}, {"magic_wand", 1, 1, 1}, {"wild_card", 1, 1, 1}},
              {{.id = "0", .rewards = {{"coins", 1, 7, 7}}}});
    rewards.GiveStarChestReward();
    const auto topped = GivenIds();
    ASSERT_EQ(topped.size(), 3u);
    EXPECT_EQ(topped[0], "coins");
    EXPECT_NE(topped[1], topped[2]) << "a pool entry is drawn once";
    EXPECT_EQ(givenResources[0]->source, "star_chest");
    EXPECT_EQ(givenResources[0]->rewardCollectionBase, &coinsCollection);
    EXPECT_EQ(givenResources[1]->rewardCollectionBase, nullptr);
    EXPECT_EQ(chests.Value().data[0].rewards.size(), 3u);
}

TEST_F(RewardsManagerTest, AThemeComesOnlyWhileItsCategoryHasOneToUnlock) {
    const std::vector<Reward> pool = {{"hints", 1, 1, 1}, {"magic_wand", 1, 1, 1}};
    // One locked card back is enough for the theme. It fills one of the three places, coins the
    // second, and a single draw from the pool the third.
    themes.left[ThemesCategories::CardBack] = 1;
    Configure(pool, {{.id = "0", .rewards = {{"cardback", 1, 1, 1}, {"coins", 1, 3, 3}}}});
    rewards.GiveStarChestReward();
    ASSERT_EQ(givenThemes.size(), 1u);
    EXPECT_EQ(givenThemes[0].themeCategory, ThemesCategories::CardBack);
    EXPECT_EQ(givenResources.size(), 2u);

    themes.left[ThemesCategories::CardBack] = 0;
    // Configured anew because the first chest left its topped-up list in the entry, which would
    // have no free place to fill.
    Configure(pool, {{.id = "0", .rewards = {{"cardback", 1, 1, 1}, {"coins", 1, 3, 3}}}});
    rewards.GiveStarChestReward();
    EXPECT_TRUE(givenThemes.empty());
    EXPECT_EQ(GivenIds().size(), 3u) << "the dropped theme's place is topped up from the pool";
}

TEST_F(RewardsManagerTest, AmountsAreDrawnFromMinToMaxInclusive) {
    std::set<int> seen;
    // There are 101 possible amounts. With even chances, the risk that 2000 draws miss one of them
    // is below one in a million, and the fixed seed makes the result repeat.
    for (int chest = 0; chest < 2000; ++chest) {
        Configure({}, {{.id = "0", .rewards = {{"coins", 1, 50, 150}}}});
        rewards.GiveStarChestReward();
        seen.insert(givenResources.at(0)->amount);
    }
    EXPECT_EQ(*seen.begin(), 50);
    EXPECT_EQ(*seen.rbegin(), 150);
    EXPECT_EQ(seen.size(), 101u);
}

// The pool of the shipped configuration, with two entries of no weight that must never come.
TEST(WeightedRewardDrawTest, DrawsFollowTheWeightsByChiSquareOverAHundredThousandSeededDraws) {
    // The weights above zero add up to 95. The -3 must count as nothing and not be taken off the
    // sum.
    const std::vector<Reward> pool = {{"coins", 50, 50, 150}, {"nothing", 0, 1, 1},  {"hints", 20, 1, 3},
                                      {"magic_wand", 10, 1, 1}, {"wild_card", 10, 1, 2}, {"debt", -3, 1, 1},
                                      {"background", 5, 1, 1}};
    RandomSource random;
    // A fixed seed makes the outcome the same on each run, so the rare chance failure of such a
    // test cannot come and go.
    random.Seed(7);
    constexpr int kDraws = 100000;
    std::vector<int> counts(pool.size(), 0);
    for (int draw = 0; draw < kDraws; ++draw) {
        const int index = WeightedRewardDraw(pool, random);
        // A draw that finds nothing returns -1, which would become a huge index in the cast below.
        ASSERT_GE(index, 0);
        ++counts[static_cast<std::size_t>(index)];
    }
    EXPECT_EQ(counts[1], 0);
    EXPECT_EQ(counts[5], 0);
    double chiSquare = 0.0;
    for (std::size_t i = 0; i < pool.size(); ++i) {
        // An entry without weight has an expected count of zero or less, which the sum below
        // cannot divide by; its count was checked above.
        if (pool[i].weight < 1) {
            continue;
        }
        // For coins this is 100000 x 50 / 95, about 52632 draws, and for background about 5263.
        const double expected = kDraws * pool[i].weight / 95.0;
        chiSquare += (counts[i] - expected) * (counts[i] - expected) / expected;
    }
    // Four degrees of freedom; 18.47 is passed by chance once in a thousand runs.
    EXPECT_LT(chiSquare, 18.47);
    // With no weight to draw from, or no entries at all, the answer is -1 and not some index.
    EXPECT_EQ(WeightedRewardDraw({{"nothing", 0, 1, 1}}, random), -1);
    EXPECT_EQ(WeightedRewardDraw({}, random), -1);
}

TEST_F(RewardsManagerTest, BadWeightsAndIdsAreSaidAndTheChestStillEnds) {
    // The empty entry wants three rewards. Hints is drawn, then only the weightless coins are left
    // in the pool, so the topping up must stop at one reward instead of trying for ever.
    Configure({{"coins", 0, 1, 1}, {"hints", 1, 2, 2}}, {{.id = "0", .rewards = {}}});
    rewards.GiveStarChestReward();
    EXPECT_EQ(GivenIds(), std::vector<std::string>{"hints"}) << "a weightless pool entry is skipped, then the pool is spent";
    EXPECT_TRUE(Logged("[RewardsManager]"));

    // Five rewards must become three, but no draw can pick one, so the trimming has to get by
    // without the weights.
    const std::vector<Reward> weightless(5, Reward{"coins", 0, 1, 1});
    Configure({}, {{.id = "0", .rewards = weightless}});
    rewards.GiveStarChestReward();
    EXPECT_EQ(givenResources.size(), 3u) << "a list nothing can be drawn from is trimmed from its end";

    // Drops the lines of the chests above, so the checks below read only what this one logs.
    logged.clear();
    themes.left[ThemesCategories::Background] = 1;
    // Of the two themes given, one is for sparkles, an unknown id that is logged and taken as a
    // background. The other is for back, which is recognised as a background and leaves no line in
    // the log.
    Configure({}, {{.id = "0", .rewards = {{"sparkles", 1, 1, 1}, {"back", 1, 1, 1}, {"face", 1, 1, 1}}}});
    rewards.GiveStarChestReward();
    ASSERT_EQ(givenThemes.size(), 2u) << "face names the card faces, of which none is left";
    EXPECT_EQ(givenThemes[0].themeCategory, ThemesCategories::Background);
    EXPECT_EQ(givenThemes[1].themeCategory, ThemesCategories::Background);
    EXPECT_TRUE(Logged("[StarChestRewards] the reward id 'sparkles'"));
    EXPECT_FALSE(Logged("'back'"));
}

}  // namespace
}  // namespace tenfold
