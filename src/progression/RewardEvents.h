#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Vector2.h"
#include "flow/ThemesCategories.h"
#include "framework/Event.h"
#include "progression/ResourceReward.h"
#include "progression/ThemeReward.h"

namespace tenfold {

// Rewards travel as shared objects: a wheel or a box may show the same reward again.
using ResourceRewards = std::vector<std::shared_ptr<ResourceReward>>;

using ResourceRewardArrayEvent = Event<const ResourceRewards&>;
using StarChestRewardsEvent = Event<const ResourceRewards&, const std::vector<ThemeReward>&>;
// The goal chest's number, where on screen it opens, and what it holds.
using DailyGoalChestRewardsEvent = Event<int, Vector2, const ResourceRewards&>;
// Where the theme flies from, its category and id, and what to call once it has arrived.
using ThemeRewardAnimationEvent =
    Event<Vector2, ThemesCategories, const std::string&, const std::function<void()>&>;
// Where the collectables fly from, what to call once they have all arrived, and what to tell as they arrive
// (0 to 1).
using Vector3ActionActionFloatEvent =
    Event<Vector2, const std::function<void()>&, const std::function<void(float)>&>;

}  // namespace tenfold
