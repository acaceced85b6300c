#pragma once

#include <vector>

#include "app/Application.h"
#include "framework/ConfigurableVariables.h"
#include "framework/Stored.h"
#include "services/ads/AdsDisplayHandler.h"
#include "services/ads/AdsSystem.h"
#include "services/ads/Condition_TemporarilyNoAdsActive.h"
#include "services/ads/InternetReachabilitySystem.h"
#include "services/ads/NoAdsHandler.h"
#include "services/ads/NoAdsTimer.h"
#include "services/ads/Popup_NoAdsReward.h"

namespace tenfold {

// The adverts: the house advert service with its banner, interstitial and rewarded handlers, the handler the game
// asks them through, the ad-free period earned as a reward, the switches a tester turns adverts and the network
// off with, and every value they read or keep.
class AdsComposition {
public:
    struct Refs {
        Application& app;
        // The full-screen adverts go over every popup of this layer.
        UINode& popupsLayer;
        // The banner goes over the screens of this layer.
        UINode& screensLayer;
    };

    explicit AdsComposition(const Refs& refs);
    AdsComposition(const AdsComposition&) = delete;
    AdsComposition& operator=(const AdsComposition&) = delete;
    ~AdsComposition();

    // The states where the banner may show and those where it never does; the adverts' own are among the latter.
    void SetBannerStates(std::vector<const UIStateBase*> activeStates, std::vector<const UIStateBase*> hiddenStates);
    void OnEnable();
    void OnDisable();

    AdsDisplayHandler& DisplayHandler() { return _displayHandler; }
    AdsSystem& System() { return _adsSystem; }
    NoAdsHandler& NoAds() { return _noAdsHandler; }
    Popup_NoAdsReward& NoAdsRewardPopup() { return _noAdsRewardPopup; }
    NoAdsTimer& NoAdsTimerVariable() { return _noAdsTimer; }
    BoolVariable& HadNoAdsActive() { return _hadNoAdsActiveVariable; }
    // The debug popup's switches: adverts on, and the device offline.
    BoolVariable& DebugAdsAvailable() { return _debugAdsAvailableVariable; }
    BoolVariable& DebugOffline() { return _debugOfflineVariable; }
    static constexpr const char* DebugAdsAvailableLabel = "debug_ads_available";
    static constexpr const char* DebugOfflineLabel = "debug_offline";
    FloatVariable& FillInterstitial() { return _fillInterstitialConfig; }
    FloatVariable& FillRewarded() { return _fillRewardedConfig; }
    FloatVariable& FillBanner() { return _fillBannerConfig; }
    FloatVariable& InterstitialGapSeconds() { return _interstitialGapSecondsConfig; }
    IntVariable& RewardedSeconds() { return _rewardedSecondsConfig; }
    BoolVariable& HideBannersHomeScreen() { return _hideBannersHomeScreenConfig; }
    // Raised with a number of ad-free days a reward gives.
    IntEvent& DaysWithNoAdsAwarded() { return _onDaysWithNoAdsAwardedEvent; }
    SimpleEvent& NoAdsStateChanged() { return _onNoAdsStateChangedEvent; }
    SimpleEvent& RewardedVideoWatched() { return _onRewardedVideoWatchedEvent; }
    SimpleEvent& InterstitialWatched() { return _onInterstitialWatchedEvent; }

private:
    Refs _refs;
    Dispatcher& _dispatcher;
    IRemoteConfigSource& _remote;
    IStoredValueRegistry& _storage;

    BoolVariable _debugAdsAvailableVariable{_dispatcher, "debug_ads_available", true};
    BoolVariable _debugOfflineVariable{_dispatcher, "debug_offline", false};
    BoolVariable_Configurable _hideBannersHomeScreenConfig{_remote, _dispatcher, "hide_banners_home_screen", true};
    FloatVariable_Configurable _fillInterstitialConfig{_remote, _dispatcher, "house_ads_fill_interstitial", 1.0f};
    FloatVariable_Configurable _fillRewardedConfig{_remote, _dispatcher, "house_ads_fill_rewarded", 1.0f};
    FloatVariable_Configurable _fillBannerConfig{_remote, _dispatcher, "house_ads_fill_banner", 1.0f};
    FloatVariable_Configurable _interstitialGapSecondsConfig{_remote, _dispatcher,
                                                             "house_ads_interstitial_gap_seconds", 120.0f};
    IntVariable_Configurable _rewardedSecondsConfig{_remote, _dispatcher, "house_ads_rewarded_seconds", 5};
    Stored<NoAdsTimer> _noAdsTimer{_storage, _dispatcher, "no_ads_timer", _refs.app.Routines(),
                                   _refs.app.CalendarClock()};
    Stored<BoolVariable> _hadNoAdsActiveVariable{_storage, _dispatcher, "had_no_ads_active", false};

    SimpleEvent _onRewardedVideoWatchedEvent;
    SimpleEvent _onInterstitialWatchedEvent;
    SimpleEvent _onNoAdsStateChangedEvent;
    IntEvent _onDaysWithNoAdsAwardedEvent;

    InternetReachabilitySystem _internetReachabilitySystem{_debugOfflineVariable};
    AdsSystem _adsSystem;
    NoAdsHandler _noAdsHandler;
    Condition_TemporarilyNoAdsActive _noAdsCondition{&_noAdsHandler};
    AdsDisplayHandler _displayHandler;
    Popup_NoAdsReward _noAdsRewardPopup;
    ScopedSubscription _systemsInitializedSubscription;
};

}  // namespace tenfold
