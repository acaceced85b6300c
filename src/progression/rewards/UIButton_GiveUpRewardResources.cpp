/*
 * Crosses out all slots at the click and uses one delayed call both to announce the end and to
 * block further clicks while it is pending.
 */
#include "progression/rewards/UIButton_GiveUpRewardResources.h"

namespace tenfold {

UIButton_GiveUpRewardResources::UIButton_GiveUpRewardResources(Refs refs) : _refs(std::move(refs)) {
    _clickListener = _refs.button.onClick.AddListener([this] { OnClick(); });
}

UIButton_GiveUpRewardResources::~UIButton_GiveUpRewardResources() {
    _refs.button.onClick.RemoveListener(_clickListener);
    // The delayed call captures `this`, so it must not fire after the button is destroyed.
    _refs.routines.Kill(_complete);
}

void UIButton_GiveUpRewardResources::OnClick() {
    if (_refs.routines.IsRunning(_complete)) {
        return;
    }
    for (UI_ResourceReward* slot : _refs.slots.resources) {
        slot->RunCrossOutAnimation();
    }
    for (UI_ThemeReward* slot : _refs.slots.themes) {
        slot->RunCrossOutAnimation();
    }
    _complete = _refs.routines.CallAfter(kCompleteDelay, [this] { InvokeAll(_onAllRewardsCollected); });
}

}  // namespace tenfold
