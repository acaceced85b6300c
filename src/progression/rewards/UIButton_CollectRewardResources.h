#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/RoutineRunner.h"
#include "progression/StarsManager.h"
#include "progression/rewards/RewardSlots.h"
#include "services/IRewardedAds.h"

namespace tenfold {

// The plain claim: every reward of its slots is granted, flying to its counter when it has an animation; with
// `shouldWatchAds` only after a rewarded advert has been watched to its end.
class UIButton_CollectRewardResources {
public:
    struct Refs {
        Button& button;
        RewardSlots slots;
        IRewardedAds& ads;
        RoutineRunner& routines;
        StarsManager& starsManager;
        ResourceSourceReport reportSourceEvent;
        bool shouldWatchAds = false;
        std::string placement = "collect_star_chest";
    };

    explicit UIButton_CollectRewardResources(Refs refs);
    UIButton_CollectRewardResources(const UIButton_CollectRewardResources&) = delete;
    UIButton_CollectRewardResources& operator=(const UIButton_CollectRewardResources&) = delete;
    ~UIButton_CollectRewardResources();

    // Once the slots have started to collect, and once every reward has arrived.
    std::vector<std::function<void()>> _onWaitForRewards;
    std::vector<std::function<void()>> _onAllRewardsCollected;

    void OnClick();
    // Grants every slot's reward; a click while a collection runs is not taken, so nothing is granted twice.
    void Collect();
    bool IsCollecting() const;

    Button& ThisButton() const { return _refs.button; }

    // Before each reward sets off, and before the all-collected callbacks.
    static constexpr float kStepDelay = 0.25f;

private:
    Routine CollectResourceLater(std::shared_ptr<RewardCollectionRun> run, std::size_t slot,
                                 std::shared_ptr<ResourceReward> reward, Vector2 from);
    Routine CollectThemeWhenResourcesArrived(std::shared_ptr<RewardCollectionRun> run, std::size_t slot,
                                             std::size_t resourceCount, UI_ThemeReward* theme);
    Routine FinishWhenAllCollected(std::shared_ptr<RewardCollectionRun> run);

    Refs _refs;
    std::uint64_t _clickListener = 0;
    std::vector<RoutineHandle> _routines;
    RoutineHandle _finish;
};

}  // namespace tenfold
