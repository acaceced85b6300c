#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/RoutineRunner.h"
#include "framework/Events.h"
#include "framework/Variables.h"
#include "services/IInterstitialAds.h"
#include "services/IRewardedAds.h"
#include "services/InformationPopupEvent.h"
#include "services/UISystem.h"
#include "services/ads/AdsSystem.h"
#include "services/ads/InternetReachabilitySystem.h"

namespace tenfold {

// The one place the game asks for adverts: it decides when the banner shows, passes interstitial and rewarded
// requests on with their placements, and tells the player when a rewarded advert cannot be shown.
class AdsDisplayHandler : public IRewardedAds, public IInterstitialAds {
public:
    struct Refs {
        AdsSystem& adsSystem;
        UISystem& uiSystem;
        RoutineRunner& routines;
        // Adverts switched on; off, none is offered.
        BoolVariable& debugAdsAvailableVariable;
        const InternetReachabilitySystem& internetReachabilitySystem;
        // The banner only on the states of the active list.
        BoolVariable& hideBannersHomeScreenConfig;
        SimpleEvent& onRewardedVideoWatchedEvent;
        SimpleEvent& onInterstitialWatchedEvent;
        SimpleEvent& onSystemsInitializedEvent;
        SimpleEvent& onNoAdsStateChangedEvent;
        InformationPopupEvent& informationPopupEvent;
    };

    explicit AdsDisplayHandler(const Refs& refs) : _refs(refs) {}
    AdsDisplayHandler(const AdsDisplayHandler&) = delete;
    AdsDisplayHandler& operator=(const AdsDisplayHandler&) = delete;
    ~AdsDisplayHandler() override { OnDisable(); }

    // The states where the banner may show, and those where it never does.
    void SetBannerStates(std::vector<const UIStateBase*> activeStates, std::vector<const UIStateBase*> hiddenStates);

    void OnEnable();
    void OnDisable();

    void ShowInterstitialIfPossible(const std::string& placement, std::function<void()> onClose) override;
    bool IsRewardedAdReady() const;
    void ShowRewarded(const std::string& placement, RewardedAdCallbacks callbacks) override;
    void ShowBanner();
    void HideBanner();
    void UpdateBannerState();

    // After a change of the adverts switch or of the ad-free state, how long the banner stays down.
    static constexpr float BannerRecheckDelay = 1.0f;
    // After a banner has loaded, when the rule is applied.
    static constexpr float BannerLoadDelay = 0.1f;

private:
    bool AdsOn() const { return _refs.debugAdsAvailableVariable.Value(); }
    bool BannerAllowedOn(const UIStateBase* state) const;
    void HideAndRecheckBanner();
    void ShowRewardedUnavailable();
    void OnSystemsInitialized();

    Refs _refs;
    std::vector<const UIStateBase*> _bannerActiveStates;
    std::vector<const UIStateBase*> _bannerHiddenStates;
    std::vector<ScopedSubscription> _subscriptions;
    ScopedSubscription _bannerLoadSubscription;
    RoutineHandle _bannerCheckHandle;
};

}  // namespace tenfold
