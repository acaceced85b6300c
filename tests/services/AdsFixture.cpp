/*
 * Builds the advert service, the ad-free handler and the display handler over shared surroundings
 * and drives them by hand. The constructor wires the three, subscribes the recorders and enters
 * the game state; after that, time moves when a test calls Step or one of its wrappers. A frame
 * moves the dispatcher, routines, tweens and scene but not the calendar clock, so a test that
 * needs days to pass must advance the clock as well.
 */
#include "AdsFixture.h"

namespace tenfold::test {

AdsFixture::AdsFixture()
    : ads(AdsSystem::Refs{
          .dispatcher = dispatcher,
          .routines = routines,
          .random = random,
          .reachability = reachability,
          .uiSystem = ui,
          .tweens = tweens,
          .fonts = fonts,
          .localization = localization,
          .popupsLayer = popupsLayer,
          .screensLayer = screensLayer,
          .configs = {.fillInterstitialConfig = fillInterstitial,
                      .fillRewardedConfig = fillRewarded,
                      .fillBannerConfig = fillBanner,
                      .interstitialGapSecondsConfig = interstitialGap,
                      .rewardedSecondsConfig = rewardedSeconds},
      }),
      noAds(NoAdsHandler::Refs{
          .noAdsTimer = noAdsTimer,
          .adsSystem = ads,
          .hadNoAdsActive = hadNoAdsActive,
          .onDaysWithNoAdsAwarded = onDaysWithNoAdsAwarded,
          .onNoAdsStateChanged = onNoAdsStateChanged,
          .localization = localization,
      }),
      display(AdsDisplayHandler::Refs{
          .adsSystem = ads,
          .uiSystem = ui,
          .routines = routines,
          .debugAdsAvailableVariable = adsAvailable,
          .internetReachabilitySystem = reachability,
          .hideBannersHomeScreenConfig = hideBannersHomeScreen,
          .onRewardedVideoWatchedEvent = onRewardedVideoWatched,
          .onInterstitialWatchedEvent = onInterstitialWatched,
          .onSystemsInitializedEvent = onSystemsInitialized,
          .onNoAdsStateChangedEvent = onNoAdsStateChanged,
          .informationPopupEvent = informationPopup,
      }) {
    scene.SetScreen({720, 1280});
    screensLayer.Stretch();
    popupsLayer.Stretch();
    clock.Set(DateTime::FromCivil(2026, 12, 1, 10, 0, 0));
    random.Seed(5);
    // Set here and not through the Refs: the condition is a member built after ads, and it points
    // at noAds.
    ads.SetNoAdsCondition(noAdsCondition);
    display.SetBannerStates({&game, &ui.GetEmptyPopup()},
                            {&loading, &InterstitialView().State(), &RewardedView().State()});
    noAds.OnEnable();
    display.OnEnable();
    messagesSubscription = informationPopup.Subscribe(
        [this](const std::string& title, const std::string& description, bool,
               const std::vector<InformationPopupButton>& buttons) { messages.push_back({title, description, buttons}); });
    rewardedWatchedSubscription = onRewardedVideoWatched.Subscribe([this] { ++watchedRewarded; });
    interstitialWatchedSubscription = onInterstitialWatched.Subscribe([this] { ++watchedInterstitials; });
    // The game state is entered once both handlers are enabled, and one frame runs before the test
    // body starts.
    game.Activate();
    Step();
}

void AdsFixture::Step(int frames, float deltaTime) {
    for (int i = 0; i < frames; ++i) {
        // The dispatcher goes first, so changes queued since the last frame are delivered before
        // routines, tweens and the scene take their time step.
        dispatcher.Update();
        routines.Update(deltaTime);
        tweens.Update(deltaTime);
        scene.Update(deltaTime);
    }
}

void AdsFixture::Tap(const UINode& node) {
    const Rect rect = node.LocalRect();
    // The middle of the node in its own space, then mapped to the screen: a rect from (0, 0) of
    // size 100 by 40 gives (50, 20) before the mapping.
    const Vector2 point = scene.NodeToScreen(node).Apply(rect.Min() + rect.Size().Scaled({0.5f, 0.5f}));
    input.Press(0, point);
    input.Release(0, point);
    Step(2);
}

void AdsFixture::StartAds() {
    onSystemsInitialized.Invoke();
    ads.Initialize();
    StepSeconds(AdsDisplayHandler::BannerLoadDelay + 0.1f);
}

RewardedAdCallbacks AdsFixture::CountInto(RewardedAnswers& answers) {
    // The lambdas hold the counters by reference, so answers must outlive any advert that may
    // still call them.
    return {.onRewarded = [&answers] { ++answers.rewarded; },
            .onNotRewarded = [&answers] { ++answers.notRewarded; },
            .onNotLoaded = [&answers] { ++answers.notLoaded; }};
}

}  // namespace tenfold::test
