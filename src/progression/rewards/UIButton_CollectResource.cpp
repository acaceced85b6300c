/*
 * Pays a fixed resource for a watched advert: the click raises _waiting and shows the advert, and
 * each of the three possible answers lowers it again, so the button is ready for another round.
 */
#include "progression/rewards/UIButton_CollectResource.h"

#include "progression/rewards/RewardSlots.h"

namespace tenfold {

UIButton_CollectResource::UIButton_CollectResource(Refs refs) : _refs(std::move(refs)) {
    _clickListener = _refs.button.onClick.AddListener([this] { OnClick(); });
}

void UIButton_CollectResource::OnClick() {
    // One advert at a time, so one watched advert pays once.
    if (_waiting) {
        return;
    }
    // Raised before the call, since an answer given from inside ShowRewarded must find it set and
    // be able to clear it.
    _waiting = true;
    _refs.ads.ShowRewarded(_refs.placement, {
                                                .onRewarded =
                                                    [this] {
                                                        _waiting = false;
                                                        // The amount is read when the advert pays out, not
                                                        // at the click. The listeners come after the award,
                                                        // so they see the resource already increased.
                                                        _refs.resourceVariable.Award(
                                                            _refs.rewardValueVariable.Value(), _refs.placement);
                                                        InvokeAll(_onRewardCollected);
                                                    },
                                                .onNotRewarded = [this] { _waiting = false; },
                                                .onNotLoaded = [this] { _waiting = false; },
                                            });
}

}  // namespace tenfold
