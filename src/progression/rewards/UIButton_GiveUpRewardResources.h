#pragma once

#include <functional>
#include <vector>

#include "engine/Button.h"
#include "engine/RoutineRunner.h"
#include "progression/rewards/RewardSlots.h"

namespace tenfold {

// Giving the rewards up: every slot is crossed out and, a moment later, the rewards count as dealt with. Nothing
// is granted.
class UIButton_GiveUpRewardResources {
public:
    struct Refs {
        Button& button;
        RewardSlots slots;
        RoutineRunner& routines;
    };

    explicit UIButton_GiveUpRewardResources(Refs refs);
    UIButton_GiveUpRewardResources(const UIButton_GiveUpRewardResources&) = delete;
    UIButton_GiveUpRewardResources& operator=(const UIButton_GiveUpRewardResources&) = delete;
    ~UIButton_GiveUpRewardResources();

    std::vector<std::function<void()>> _onAllRewardsCollected;

    void OnClick();
    Button& ThisButton() const { return _refs.button; }

    static constexpr float kCompleteDelay = 1.5f;

private:
    Refs _refs;
    std::uint64_t _clickListener = 0;
    RoutineHandle _complete;
};

}  // namespace tenfold
