/*
 * Passes full-screen advert requests on while the adverts switch is on, and keeps the banner in
 * step with the UI state. State changes and the home screen setting apply the banner rule at once;
 * the adverts switch, the ad-free state and a loaded banner apply it through a delayed routine.
 * Both delays share _bannerCheckHandle, so a newer check replaces the pending one. OnEnable must
 * run before any of these events has an effect here.
 */
#include "services/ads/AdsDisplayHandler.h"

#include <algorithm>

#include "engine/Log.h"

namespace tenfold {
namespace {

bool Contains(const std::vector<const UIStateBase*>& states, const UIStateBase* state) {
    return std::find(states.begin(), states.end(), state) != states.end();
}

}  // namespace

// Only stores the lists; they take effect at the next UpdateBannerState. States are matched by
// address, so these must be the same objects the UI system reports as current.
void AdsDisplayHandler::SetBannerStates(std::vector<const UIStateBase*> activeStates,
                                        std::vector<const UIStateBase*> hiddenStates) {
    _bannerActiveStates = std::move(activeStates);
    _bannerHiddenStates = std::move(hiddenStates);
}

void AdsDisplayHandler::OnEnable() {
    // A second OnEnable without OnDisable would otherwise subscribe every listener twice.
    if (!_subscriptions.empty()) {
        return;
    }
    _subscriptions.push_back(
        _refs.uiSystem.onStateChanged.Subscribe([this](UIStateBase*, bool) { UpdateBannerState(); }));
    _subscriptions.push_back(_refs.debugAdsAvailableVariable.Subscribe([this] { HideAndRecheckBanner(); }));
    _subscriptions.push_back(_refs.onNoAdsStateChangedEvent.Subscribe([this] { HideAndRecheckBanner(); }));
    _subscriptions.push_back(_refs.hideBannersHomeScreenConfig.Subscribe([this] { UpdateBannerState(); }));
    _subscriptions.push_back(_refs.onSystemsInitializedEvent.Subscribe([this] { OnSystemsInitialized(); }));
}

// The listeners and the delayed check capture this, so they have to be dropped before the object
// goes; the destructor relies on this method for that.
void AdsDisplayHandler::OnDisable() {
    _subscriptions.clear();
    _bannerLoadSubscription.Reset();
    _refs.routines.Kill(_bannerCheckHandle);
}

void AdsDisplayHandler::OnSystemsInitialized() {
    // If the event is raised again, the existing subscription stays and no second one is made.
    if (!_bannerLoadSubscription.IsSubscribed()) {
        _bannerLoadSubscription = _refs.adsSystem.OnBannerLoad().Subscribe([this] {
            _refs.routines.Kill(_bannerCheckHandle);
            _bannerCheckHandle = _refs.routines.CallAfter(BannerLoadDelay, [this] { UpdateBannerState(); });
        });
    }
}

void AdsDisplayHandler::ShowInterstitialIfPossible(const std::string& placement, std::function<void()> onClose) {
    if (!AdsOn()) {
        Log::Info("AdsDisplayHandler", "No interstitial for " + placement + ": adverts are switched off");
        // onClose runs even though nothing was shown, so a caller that continues from it is not
        // left waiting.
        if (onClose) {
            onClose();
        }
        return;
    }
    _refs.adsSystem.Interstitial().AttemptShow(placement, std::move(onClose),
                                               [this] { _refs.onInterstitialWatchedEvent.Invoke(); });
}

bool AdsDisplayHandler::IsRewardedAdReady() const { return AdsOn() && _refs.adsSystem.Rewarded().IsReady(); }

void AdsDisplayHandler::ShowRewarded(const std::string& placement, RewardedAdCallbacks callbacks) {
    // One closure serves both the switched-off case and a failed load: the caller's action first,
    // then the popup. Only onNotLoaded is moved out of callbacks here; the other two are still
    // intact for the request below.
    auto notLoaded = [this, notLoadedAction = std::move(callbacks.onNotLoaded)] {
        if (notLoadedAction) {
            notLoadedAction();
        }
        ShowRewardedUnavailable();
    };
    if (!AdsOn()) {
        Log::Info("AdsDisplayHandler", "No rewarded advert for " + placement + ": adverts are switched off");
        notLoaded();
        return;
    }
    _refs.adsSystem.Rewarded().AttemptShow(
        placement, {.onRewarded =
                        [this, rewardAction = std::move(callbacks.onRewarded)] {
                            if (rewardAction) {
                                rewardAction();
                            }
                            // Raised after the reward action has returned, so listeners run with
                            // that action already done.
                            _refs.onRewardedVideoWatchedEvent.Invoke();
                        },
                    .onNotRewarded = std::move(callbacks.onNotRewarded),
                    .onNotLoaded = std::move(notLoaded)});
}

void AdsDisplayHandler::ShowRewardedUnavailable() {
    const bool online = _refs.internetReachabilitySystem.IsOnline();
    _refs.informationPopupEvent.Invoke("", online ? "ads_unavailable" : "ads_unavailable_internet", false,
                                       {{InformationPopupButton::Type::Decline, "ok", [] {}}});
}

void AdsDisplayHandler::ShowBanner() { _refs.adsSystem.Banner().Show(); }

void AdsDisplayHandler::HideBanner() { _refs.adsSystem.Banner().Hide(); }

// The hidden list wins: a state on both lists gets no banner. With the home screen setting off,
// every state that is not hidden is allowed; with it on, only those on the active list.
bool AdsDisplayHandler::BannerAllowedOn(const UIStateBase* state) const {
    if (Contains(_bannerHiddenStates, state)) {
        return false;
    }
    return !_refs.hideBannersHomeScreenConfig.Value() || Contains(_bannerActiveStates, state);
}

void AdsDisplayHandler::UpdateBannerState() {
    // Passing this test does not guarantee a visible strip, as the banner handler still refuses
    // when nothing is loaded or an ad-free period runs.
    if (AdsOn() && BannerAllowedOn(_refs.uiSystem.CurrentState())) {
        ShowBanner();
    } else {
        HideBanner();
    }
}

void AdsDisplayHandler::HideAndRecheckBanner() {
    HideBanner();
    // Restarts the wait: changes at 0 s and 0.6 s lead to one check at 1.6 s. A UI state change in
    // between still applies the rule at once.
    _refs.routines.Kill(_bannerCheckHandle);
    _bannerCheckHandle = _refs.routines.CallAfter(BannerRecheckDelay, [this] { UpdateBannerState(); });
}

}  // namespace tenfold
