/*
 * Builds the three advert handlers around one shared AdFill and hands each its services and
 * settings. Initialize starts the first banner load, whose success is announced through
 * _onBannerLoad.
 */
#include "services/ads/AdsSystem.h"

#include "engine/Log.h"

namespace tenfold {

// Members are built in the order of their declaration in the class. _fill and _onBannerLoad stand
// before the handlers there because handlers hold references to them, which also keeps both alive
// until the handlers are destroyed.
AdsSystem::AdsSystem(const Refs& refs)
    : _fill(refs.random, refs.reachability),
      _banner(BannerAdHandler::Refs{
          .dispatcher = refs.dispatcher,
          .routines = refs.routines,
          .fill = _fill,
          .fillRateConfig = refs.configs.fillBannerConfig,
          .fonts = refs.fonts,
          .localization = refs.localization,
          .layer = refs.screensLayer,
          .onBannerLoad = _onBannerLoad,
      }),
      _interstitial(InterstitialAdHandler::Refs{
          .dispatcher = refs.dispatcher,
          .routines = refs.routines,
          .fill = _fill,
          .fillRateConfig = refs.configs.fillInterstitialConfig,
          .gapSecondsConfig = refs.configs.interstitialGapSecondsConfig,
          .view = {.uiSystem = refs.uiSystem,
                   .tweens = refs.tweens,
                   .routines = refs.routines,
                   .fonts = refs.fonts,
                   .localization = refs.localization,
                   .layer = refs.popupsLayer},
      }),
      _rewarded(RewardedAdHandler::Refs{
          .dispatcher = refs.dispatcher,
          .fill = _fill,
          .fillRateConfig = refs.configs.fillRewardedConfig,
          .rewardedSecondsConfig = refs.configs.rewardedSecondsConfig,
          .view = {.uiSystem = refs.uiSystem,
                   .tweens = refs.tweens,
                   .routines = refs.routines,
                   .fonts = refs.fonts,
                   .localization = refs.localization,
                   .layer = refs.popupsLayer},
      }) {}

void AdsSystem::Initialize() {
    if (_initialized) {
        return;
    }
    // Set before the event, so a listener that calls Initialize again returns at once.
    _initialized = true;
    Log::Info("AdsSystem", "House adverts ready");
    _onInitialized.Invoke();
    // Comes after the event, so its listeners can subscribe to OnBannerLoad before the first
    // request is made.
    _banner.Load();
}

// The banner handler keeps the address, so the condition must outlive it. The rewarded handler is
// not given the condition.
void AdsSystem::SetNoAdsCondition(const Condition& condition) {
    _banner.SetNoAdsCondition(&condition);
    _interstitial.SetNoAdsCondition(&condition);
}

}  // namespace tenfold
