/*
 * Picks a list index at random by weight, in two passes: one for the total, one to find the draw.
 */
#include "progression/WeightedRewardDraw.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace tenfold {

int WeightedRewardDraw(const std::vector<StarChestRewards::Reward>& rewards, RandomSource& random) {
    std::int64_t total = 0;
    for (const auto& reward : rewards) {
        if (reward.weight >= 1) {
            total += reward.weight;
        }
    }
    if (total == 0) {
        return -1;
    }
    const std::int64_t drawn = random.Range(0, static_cast<int>(std::min<std::int64_t>(total, INT_MAX)));
    std::int64_t sum = 0;
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        if (rewards[i].weight < 1) {
            continue;
        }
        sum += rewards[i].weight;
        // Weights 3, 0, 2 total 5: a draw of 0 to 2 gives index 0, and 3 or 4 gives index 2.
        if (drawn < sum) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace tenfold
