/*
 * Builds the advert service, the ad-free handler, the display handler and the reward popup around
 * one shared set of configs, variables and events. OnEnable starts the values first and then the
 * parts that read them; the service itself is initialized only when the application raises
 * SystemsInitialized. OnDisable undoes these steps in the opposite order.
 */
#include "app/AdsComposition.h"

namespace tenfold {

// Members are built in the order the header declares them, not the order written here: values and
// events, then the service, the ad-free handler, the display handler and the popup. Moving a
// declaration could hand a constructor a reference to something not built yet.
AdsComposition::AdsComposition(const Refs& refs)
    : _refs(refs),
      _dispatcher(refs.app.MainThread()),
      _remote(refs.app.RemoteConfig()),
      _storage(refs.app.Storage()),
      _adsSystem(AdsSystem::Refs{
          .dispatcher = refs.app.MainThread(),
          .routines = refs.app.Routines(),
          .random = refs.app.Random(),
          .reachability = _internetReachabilitySystem,
          .uiSystem = refs.app.UI(),
          .tweens = refs.app.Tweens(),
          .fonts = refs.app.Fonts(),
          .localization = refs.app.Localization(),
          .popupsLayer = refs.popupsLayer,
          .screensLayer = refs.screensLayer,
          .configs = {.fillInterstitialConfig = _fillInterstitialConfig,
                      .fillRewardedConfig = _fillRewardedConfig,
                      .fillBannerConfig = _fillBannerConfig,
                      .interstitialGapSecondsConfig = _interstitialGapSecondsConfig,
                      .rewardedSecondsConfig = _rewardedSecondsConfig},
      }),
      _noAdsHandler(NoAdsHandler::Refs{
          .noAdsTimer = _noAdsTimer,
          .adsSystem = _adsSystem,
          .hadNoAdsActive = _hadNoAdsActiveVariable,
          .onDaysWithNoAdsAwarded = _onDaysWithNoAdsAwardedEvent,
          .onNoAdsStateChanged = _onNoAdsStateChangedEvent,
          .localization = refs.app.Localization(),
      }),
      _displayHandler(AdsDisplayHandler::Refs{
          .adsSystem = _adsSystem,
          .uiSystem = refs.app.UI(),
          .routines = refs.app.Routines(),
          .debugAdsAvailableVariable = _debugAdsAvailableVariable,
          .internetReachabilitySystem = _internetReachabilitySystem,
          .hideBannersHomeScreenConfig = _hideBannersHomeScreenConfig,
          .onRewardedVideoWatchedEvent = _onRewardedVideoWatchedEvent,
          .onInterstitialWatchedEvent = _onInterstitialWatchedEvent,
          .onSystemsInitializedEvent = refs.app.SystemsInitialized(),
          .onNoAdsStateChangedEvent = _onNoAdsStateChangedEvent,
          .informationPopupEvent = refs.app.InformationPopup(),
      }),
      _noAdsRewardPopup(Popup_NoAdsReward::Refs{
          .uiSystem = refs.app.UI(),
          .tweens = refs.app.Tweens(),
          .fonts = refs.app.Fonts(),
          .art = refs.app.Art().FrameArt(),
          .layer = refs.popupsLayer,
          .localizationSystem = refs.app.Localization(),
          .noAdsHandler = _noAdsHandler,
          .onDaysWithNoAdsAwarded = _onDaysWithNoAdsAwardedEvent,
      }) {
    // Set here and not through the service's Refs because the dependency runs in a circle: the
    // condition needs the ad-free handler, and that handler needs the service.
    _adsSystem.SetNoAdsCondition(_noAdsCondition);
}

AdsComposition::~AdsComposition() { OnDisable(); }

void AdsComposition::SetBannerStates(std::vector<const UIStateBase*> activeStates,
                                     std::vector<const UIStateBase*> hiddenStates) {
    // Both lists are taken by value, so adding the full-screen adverts' own states leaves the
    // caller's vectors as they were.
    hiddenStates.push_back(&_adsSystem.Interstitial().View().State());
    hiddenStates.push_back(&_adsSystem.Rewarded().View().State());
    _displayHandler.SetBannerStates(std::move(activeStates), std::move(hiddenStates));
}

void AdsComposition::OnEnable() {
    for (auto* config : {&_fillInterstitialConfig, &_fillRewardedConfig, &_fillBannerConfig,
                         &_interstitialGapSecondsConfig}) {
        config->Enable();
    }
    // Outside the loop because a braced list needs a single pointer type: this value is an
    // integer, the four above are floats.
    _rewardedSecondsConfig.Enable();
    _hideBannersHomeScreenConfig.Enable();
    _noAdsHandler.OnEnable();
    // After the handler, so the days are counted before their reward shows.
    _noAdsRewardPopup.Enable();
    _displayHandler.OnEnable();
    // A repeated OnEnable keeps the subscription it already has.
    if (!_systemsInitializedSubscription.IsSubscribed()) {
        _systemsInitializedSubscription =
            _refs.app.SystemsInitialized().Subscribe([this] { _adsSystem.Initialize(); });
    }
}

void AdsComposition::OnDisable() {
    // Dropped first, so the event cannot initialize the service while its handlers are being
    // switched off.
    _systemsInitializedSubscription.Reset();
    _displayHandler.OnDisable();
    _noAdsRewardPopup.Disable();
    _noAdsHandler.OnDisable();
    for (auto* config : {&_fillInterstitialConfig, &_fillRewardedConfig, &_fillBannerConfig,
                         &_interstitialGapSecondsConfig}) {
        config->Disable();
    }
    _rewardedSecondsConfig.Disable();
    _hideBannersHomeScreenConfig.Disable();
}

}  // namespace tenfold
