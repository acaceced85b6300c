/*
 * Pays out a reward, either in steps that follow an animation's progress or in one go.
 */
#include "progression/ResourceRewardGrant.h"

#include <algorithm>
#include <cmath>

namespace tenfold {

void ResourceRewardGrant::OnProgress(float progress) {
    const float arrived = std::clamp(progress, 0.0f, 1.0f) * static_cast<float>(_reward.TotalAmount());
    const int due = static_cast<int>(std::nearbyint(arrived));
    Resource& resource = *_reward.resourceItem;
    // Adds the difference from the last report: with a total of 5, progress 0.5 gives 2, and 1.0
    // then adds 3.
    resource.SetValue(resource.Value() + due - _added);
    _added = due;
}

void ResourceRewardGrant::GrantAtOnce(const ResourceReward& reward, StarsManager& starsManager) {
    if (reward.Currency().find("stars") != std::string::npos) {
        starsManager.AddStars(reward.TotalAmount(), true);
    } else {
        reward.resourceItem->Award(reward.TotalAmount(), reward.source);
    }
}

}  // namespace tenfold
