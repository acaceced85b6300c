#pragma once

#include "engine/Dispatcher.h"
#include "engine/RoutineRunner.h"
#include "engine/tween/TweenManager.h"
#include "framework/Condition.h"
#include "framework/Events.h"
#include "framework/Variables.h"
#include "services/UISystem.h"
#include "services/ads/AdFill.h"
#include "services/ads/BannerAdHandler.h"
#include "services/ads/InterstitialAdHandler.h"
#include "services/ads/RewardedAdHandler.h"

namespace tenfold {

// The advert service: a banner, interstitials and rewarded adverts, each with its handler. Our own house adverts
// answer the requests; an advertising network would plug in behind the same handlers. It learns of an ad-free
// period through the condition it is given, and keeps banners and interstitials away while it holds.
class AdsSystem {
public:
    struct Configs {
        FloatVariable& fillInterstitialConfig;
        FloatVariable& fillRewardedConfig;
        FloatVariable& fillBannerConfig;
        FloatVariable& interstitialGapSecondsConfig;
        IntVariable& rewardedSecondsConfig;
    };
    struct Refs {
        Dispatcher& dispatcher;
        RoutineRunner& routines;
        RandomSource& random;
        const InternetReachabilitySystem& reachability;
        UISystem& uiSystem;
        TweenManager& tweens;
        FontLibrary& fonts;
        LocalizationSystem& localization;
        // The full-screen adverts go over every popup of this layer.
        UINode& popupsLayer;
        // The banner goes over the screens of this layer.
        UINode& screensLayer;
        Configs configs;
    };

    explicit AdsSystem(const Refs& refs);
    AdsSystem(const AdsSystem&) = delete;
    AdsSystem& operator=(const AdsSystem&) = delete;

    // Starts the service: raises OnInitialized and asks for the first banner. Once only.
    void Initialize();
    bool IsInitialized() const { return _initialized; }

    BannerAdHandler& Banner() { return _banner; }
    InterstitialAdHandler& Interstitial() { return _interstitial; }
    RewardedAdHandler& Rewarded() { return _rewarded; }
    const AdFill& Fill() const { return _fill; }

    SimpleEvent& OnInitialized() { return _onInitialized; }
    // Raised with each banner that has loaded.
    SimpleEvent& OnBannerLoad() { return _onBannerLoad; }

    // The ad-free period's condition (Condition_TemporarilyNoAdsActive).
    void SetNoAdsCondition(const Condition& condition);

private:
    AdFill _fill;
    SimpleEvent _onInitialized;
    SimpleEvent _onBannerLoad;
    BannerAdHandler _banner;
    InterstitialAdHandler _interstitial;
    RewardedAdHandler _rewarded;
    bool _initialized = false;
};

}  // namespace tenfold
