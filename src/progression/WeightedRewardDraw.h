#pragma once

#include <vector>

#include "engine/RandomSource.h"
#include "progression/StarChestRewards.h"

namespace tenfold {

// Draws one entry with a chance proportional to its weight: a whole number from 0 up to the total weight, walked
// against the running sum in list order. An entry weighing less than 1 is never drawn; -1 when no entry can be.
int WeightedRewardDraw(const std::vector<StarChestRewards::Reward>& rewards, RandomSource& random);

}  // namespace tenfold
