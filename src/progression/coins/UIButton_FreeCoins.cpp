/*
 * Turns a tap into a rewarded advert, and the reward into a flight of coins that counts the
 * balance up. The balance at the start of the flight is passed to each later step, which sets a
 * total instead of adding to it, so repeated or skipped progress calls do not change the final
 * sum. The waiting flag holds from the tap until the advert fails or the button shows again.
 */
#include "progression/coins/UIButton_FreeCoins.h"

#include <algorithm>
#include <cmath>

namespace tenfold {

UIButton_FreeCoins::UIButton_FreeCoins(Refs refs) : _refs(std::move(refs)) {
    _clickListener = _refs.button.onClick.AddListener([this] { OnClick(); });
}

// The listener and both delayed calls capture this, so they must not outlive the button.
UIButton_FreeCoins::~UIButton_FreeCoins() {
    _refs.button.onClick.RemoveListener(_clickListener);
    _refs.routines.Kill(_close);
    _refs.routines.Kill(_showAgain);
}

void UIButton_FreeCoins::OnClick() {
    // One advert at a time, so one watched advert pays once.
    if (_waiting) {
        return;
    }
    _waiting = true;
    _refs.ads.ShowRewarded(_refs.placement, {
                                                .onRewarded = [this] { OnRewarded(); },
                                                .onNotRewarded = [this] { _waiting = false; },
                                                .onNotLoaded = [this] { _waiting = false; },
                                            });
}

void UIButton_FreeCoins::OnRewarded() {
    _refs.button.SetActive(false);
    const int start = _refs.coins.Value();
    _refs.onPlayCoinsAnimation.Invoke(
        _refs.coinsPosition.WorldPosition(), [this, start] { OnFlightOver(start); },
        [this, start](float progress) { OnArrived(start, progress); });
}

void UIButton_FreeCoins::OnArrived(int start, float progress) {
    // With 50 coins from a start of 100, progress 0.25 gives 12.5, which the default rounding
    // takes to the even 12, so the balance is 112.
    const float arrived = std::clamp(progress, 0.0f, 1.0f) * static_cast<float>(_refs.coinsRewardAmount.Value());
    _refs.coins.SetValue(start + static_cast<int>(std::nearbyint(arrived)));
}

void UIButton_FreeCoins::OnFlightOver(int start) {
    const int amount = _refs.coinsRewardAmount.Value();
    _refs.coins.SetValue(start + amount);
    _refs.reportSourceEvent(ResourceReward(_refs.coins, amount, "free_coin_" + _refs.freeCoinsSourceVariable.Value()));
    _close = _refs.routines.CallAfter(kCloseDelay, [this] {
        _refs.uiSystem.OnBack();
        _refs.uiSystem.OnBack();
    });
    // The longer delay brings the button back only after the steps back above.
    _showAgain = _refs.routines.CallAfter(kShowAgainDelay, [this] {
        _refs.button.SetActive(true);
        _waiting = false;
    });
}

}  // namespace tenfold
