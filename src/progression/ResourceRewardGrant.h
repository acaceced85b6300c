#pragma once

#include "progression/ResourceReward.h"
#include "progression/StarsManager.h"

namespace tenfold {

// Grants one resource reward. While its collectables fly, each report of progress p (0 to 1) brings the counter to
// p of the total amount above where it started, to the nearest whole number (halves to the even one), so the
// counter rises with the arrivals and ends exactly the total higher however the reports come.
class ResourceRewardGrant {
public:
    explicit ResourceRewardGrant(const ResourceReward& reward) : _reward(reward) {}

    void OnProgress(float progress);
    int Added() const { return _added; }

    // Without an animation: stars go through the star chest's filling, anything else is added at once.
    static void GrantAtOnce(const ResourceReward& reward, StarsManager& starsManager);

private:
    const ResourceReward& _reward;
    int _added = 0;
};

}  // namespace tenfold
