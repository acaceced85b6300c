#pragma once

#include <vector>

#include "engine/AudioData.h"
#include "engine/RoutineRunner.h"
#include "engine/tween/TweenManager.h"
#include "progression/rewards/UI_ResourceReward.h"
#include "services/UIBehaviour_Component.h"

namespace tenfold {

// How a rewards popup's slots appear: each slot with a reward pops in from nothing, one after another, with a
// sound as each starts; slots without one stay hidden.
class UI_RewardsAnimation : public UIBehaviour_Component {
public:
    struct Refs {
        UIBehaviour& owner;
        std::vector<UI_ResourceReward*> slots;
        TweenManager& tweens;
        RoutineRunner& routines;
        AudioData* rewardAppearSFX = nullptr;
        float startRewardDelay = 0.3f;
        float delayBetweenRewards = 0.15f;
        float scaleDuration = 0.35f;
    };

    explicit UI_RewardsAnimation(const Refs& refs) : UIBehaviour_Component(refs.owner), _refs(refs) {}
    ~UI_RewardsAnimation() override { Stop(); }

    void Activated() override;
    void Deactivated() override { Stop(); }

private:
    void Stop();

    Refs _refs;
    std::vector<RoutineHandle> _appearances;
};

}  // namespace tenfold
