/*
 * Keeps the remaining-time text and its visibility in step with the ad-free timer, refreshing on
 * both timer events between activation and deactivation.
 */
#include "services/ads/UIView_NoAdsTimer.h"

#include "services/LocalizationExtensions.h"

namespace tenfold {

UIView_NoAdsTimer::UIView_NoAdsTimer(const Refs& refs) : UIBehaviour_Component(refs.owner), _refs(refs) {}

void UIView_NoAdsTimer::Activated() {
    _subscriptions.push_back(_refs.noAdsTimer.OnUpdate.Subscribe([this] { Refresh(); }));
    _subscriptions.push_back(_refs.noAdsTimer.OnExpired.Subscribe([this] { Refresh(); }));
    // Shows the present state at once; the next update may be a second away, or not come if the
    // timer is stopped.
    Refresh();
}

void UIView_NoAdsTimer::Deactivated() { _subscriptions.clear(); }

void UIView_NoAdsTimer::Refresh() {
    const bool running = !_refs.noAdsTimer.IsExpired();
    _refs.canvasGroup.EnsureGroup().alpha = running ? 1.0f : 0.0f;
    if (running) {
        _refs.timerView.SetText(
            LocalizationExtensions::GetLocalizedTime(_refs.localizationSystem, _refs.noAdsTimer.GetRemainingTime()));
    }
}

}  // namespace tenfold
