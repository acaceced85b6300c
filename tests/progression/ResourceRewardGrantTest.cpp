/*
 * Checks how a reward's amount reaches its resource, either spread over the progress reports of an
 * animation or all at once. In the first test one grant is fed a series of reports and the change
 * in the coins is compared after each; in the second, coins and stars go through GrantAtOnce,
 * where the stars take their way through the manager and its chest.
 */
#include "StarsFixture.h"
#include "progression/ResourceRewardGrant.h"

namespace tenfold {
namespace {

// One reward with the reports it gets; added[i] is what reports[i] must bring.
struct ProgressSteps {
    int amount;
    int multiplier;
    std::vector<float> reports;
    std::vector<int> added;
};

class ResourceRewardGrantTest : public StarsFixture {
protected:
    Resource coins{storage, dispatcher, "coins", "coins", "icon_coins", 40};
};

TEST_F(ResourceRewardGrantTest, TheCounterRisesWithTheArrivalsAndEndsExactlyTheTotalHigher) {
    const ProgressSteps cases[] = {
        {10, 1, {0.3f, 0.3f, 1.0f}, {3, 0, 7}},
        // Halves go to the even neighbour: 2.5 to 2, 3.5 to 4.
        {5, 1, {0.5f, 0.7f, 1.0f}, {2, 2, 1}},
        {25, 2, {1.0f}, {50}},
        {8, 1, {-0.5f, 0.5f, 1.7f, 1.0f}, {0, 4, 4, 0}},
    };
    for (const auto& [amount, multiplier, reports, added] : cases) {
        // The cases share one coin counter, so it goes back to 40 before a new grant is made.
        coins.SetValue(40);
        ResourceReward reward(coins, amount, "star_chest");
        reward.ApplyMultiplier(multiplier);
        ResourceRewardGrant grant(reward);
        for (std::size_t i = 0; i < reports.size(); ++i) {
            const int before = coins.Value();
            grant.OnProgress(reports[i]);
            EXPECT_EQ(coins.Value() - before, added[i]) << amount << " x" << multiplier << ", report " << reports[i];
        }
        // Uneven steps must still meet the total: 10 coins over three reports come as 3, 0 and 7,
        // ending at 50.
        EXPECT_EQ(coins.Value(), 40 + amount * multiplier);
        EXPECT_EQ(grant.Added(), amount * multiplier);
    }
}

TEST_F(ResourceRewardGrantTest, WithoutAnAnimationStarsFillTheChestAndOtherResourcesArriveAtOnce) {
    ResourceReward coinsReward(coins, 25, "star_chest");
    coinsReward.ApplyMultiplier(2);
    ResourceRewardGrant::GrantAtOnce(coinsReward, manager);
    EXPECT_EQ(coins.Value(), 90);

    ResourceReward starsReward(stars, 4, "daily_goal");
    ResourceRewardGrant::GrantAtOnce(starsReward, manager);
    EXPECT_EQ(manager.StarsCount(), 6);
    EXPECT_EQ(manager.Level(), 0) << "rewarded stars roll over when the chest is claimed";
    EXPECT_TRUE(manager.IsNewLevelReached());
    Frames(2);
    EXPECT_EQ(ui.CurrentState(), &fillState) << "with no popup open the chest fills at once";
}

}  // namespace
}  // namespace tenfold
