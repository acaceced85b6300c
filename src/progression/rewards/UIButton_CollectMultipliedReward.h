#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/RoutineRunner.h"
#include "framework/Variables.h"
#include "progression/StarsManager.h"
#include "progression/rewards/RewardSlots.h"
#include "services/IRewardedAds.h"

namespace tenfold {

// The claim after a rewarded advert: the themes of its slots are unlocked at the click whatever the advert does; a
// watched advert hides the other claim buttons and grants every resource reward multiplied (twice by default),
// the slots flying one after another; an advert refused or missing brings the other claim buttons back.
class UIButton_CollectMultipliedReward {
public:
    struct Refs {
        Button& button;
        RewardSlots slots;
        IRewardedAds& ads;
        RoutineRunner& routines;
        StarsManager& starsManager;
        ResourceSourceReport reportSourceEvent;
        // The buttons of the other ways to claim.
        std::vector<Node*> collectButtons;
        // When given, its value is the multiplier instead of `multiplier`.
        IntVariable* multiplierVariable = nullptr;
        int multiplier = 2;
        std::string placement = "multiply_reward";
    };

    explicit UIButton_CollectMultipliedReward(Refs refs);
    UIButton_CollectMultipliedReward(const UIButton_CollectMultipliedReward&) = delete;
    UIButton_CollectMultipliedReward& operator=(const UIButton_CollectMultipliedReward&) = delete;
    ~UIButton_CollectMultipliedReward();

    // Once the slots have started to collect, and once every reward has arrived.
    std::vector<std::function<void()>> _onWaitForRewards;
    std::vector<std::function<void()>> _onAllRewardsCollected;

    void OnClick();
    // Grants every resource slot's reward multiplied; a call while a collection runs is not taken.
    void CollectDouble();
    bool IsCollecting() const;

    Button& ThisButton() const { return _refs.button; }

    static constexpr float kStepDelay = 0.25f;

private:
    int Multiplier() const;
    void ShowCollectButtons(bool shown);
    Routine CollectInTurn(std::shared_ptr<RewardCollectionRun> run, std::size_t slot,
                          std::shared_ptr<ResourceReward> reward, Vector2 from);
    Routine FinishWhenAllCollected(std::shared_ptr<RewardCollectionRun> run);

    Refs _refs;
    std::uint64_t _clickListener = 0;
    bool _waitingForAd = false;
    std::vector<RoutineHandle> _routines;
    RoutineHandle _finish;
};

}  // namespace tenfold
