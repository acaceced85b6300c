/*
 * Holds the world of the advert tests as members, so that a test can change a variable, raise an
 * event or move the clock and read the outcome directly. Construction follows declaration order:
 * engine parts, variables and events come first, then the services that refer to them, then the
 * recorders with their subscriptions. Moving a member can leave a service using something that is
 * not yet built.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Clock.h"
#include "engine/Dispatcher.h"
#include "engine/PointerInput.h"
#include "engine/RandomSource.h"
#include "engine/RoutineRunner.h"
#include "engine/Scene.h"
#include "services/InformationPopupEvent.h"
#include "services/LocalizationSystem.h"
#include "services/UIState.h"
#include "services/UIStatePopup.h"
#include "services/UISystem.h"
#include "services/ads/AdsDisplayHandler.h"
#include "services/ads/AdsSystem.h"
#include "services/ads/Condition_TemporarilyNoAdsActive.h"
#include "services/ads/InternetReachabilitySystem.h"
#include "services/ads/NoAdsHandler.h"
#include "services/ads/NoAdsTimer.h"

namespace tenfold::test {

// The advert service, its display handler and the ad-free period over a scene without a window, with the game's
// English texts and a calendar clock fixed by the test. Frames are stepped by hand; taps take the pointer router.
class AdsFixture : public ::testing::Test {
protected:
    // One request raised on informationPopup; the flag that comes with it is not kept.
    struct Message {
        std::string title;
        std::string description;
        std::vector<InformationPopupButton> buttons;
    };
    // Tallies the answers to rewarded requests by kind; a request answered once gives a Total of 1
    // whichever way it went.
    struct RewardedAnswers {
        int rewarded = 0;
        int notRewarded = 0;
        int notLoaded = 0;
        int Total() const { return rewarded + notRewarded + notLoaded; }
    };

    AdsFixture();

    void Step(int frames = 1, float deltaTime = 1.0f / 60.0f);
    // Steps of 0.1 s, with one added because the cast cuts the fraction off: 0.55 s gives 5 + 1
    // steps, so 0.6 s pass, and 0 still runs one frame.
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds * 10.0f) + 1, 0.1f); }
    void Tap(const UINode& node);
    // The service started, its first banner loaded and the banner rule applied.
    void StartAds();
    RewardedAdCallbacks CountInto(RewardedAnswers& answers);

    Popup_HouseInterstitialAd& InterstitialView() { return ads.Interstitial().View(); }
    Popup_HouseRewardedAd& RewardedView() { return ads.Rewarded().View(); }

    Scene scene;
    PointerInput input{scene};
    TweenManager tweens;
    FontLibrary fonts;
    Dispatcher dispatcher;
    RoutineRunner routines;
    RandomSource random;
    Clock clock;
    UISystem ui;
    UIState game{ui, "Game"};
    UIStatePopup loading{ui, "Loading"};
    UIStatePopup stats{ui, "Stats"};
    // Both layers are references to nodes in scene's UI tree, so scene must stay declared above
    // them.
    UINode& screensLayer = scene.UI().AddChild<UINode>("Screens");
    UINode& popupsLayer = scene.UI().AddChild<UINode>("Popups");
    StringVariable language{dispatcher, "language", "en"};
    LocalizationSystem localization{language, std::string(TENFOLD_SOURCE_DATA_DIR) + "/localization"};

    BoolVariable adsAvailable{dispatcher, "debug_ads_available", true};
    BoolVariable offline{dispatcher, "debug_offline", false};
    BoolVariable hideBannersHomeScreen{dispatcher, "hide_banners_home_screen", true};
    FloatVariable fillInterstitial{dispatcher, "house_ads_fill_interstitial", 1.0f};
    FloatVariable fillRewarded{dispatcher, "house_ads_fill_rewarded", 1.0f};
    FloatVariable fillBanner{dispatcher, "house_ads_fill_banner", 1.0f};
    FloatVariable interstitialGap{dispatcher, "house_ads_interstitial_gap_seconds", 120.0f};
    IntVariable rewardedSeconds{dispatcher, "house_ads_rewarded_seconds", 5};
    // Built without a storage, unlike the Stored timer of the restart test, so each test begins
    // with a new period.
    NoAdsTimer noAdsTimer{dispatcher, "no_ads_timer", routines, clock};
    BoolVariable hadNoAdsActive{dispatcher, "had_no_ads_active", false};
    SimpleEvent onRewardedVideoWatched;
    SimpleEvent onInterstitialWatched;
    SimpleEvent onSystemsInitialized;
    SimpleEvent onNoAdsStateChanged;
    IntEvent onDaysWithNoAdsAwarded;
    InformationPopupEvent informationPopup;

    InternetReachabilitySystem reachability{offline};
    // The order of these members matters: noAds refers to ads, the condition points at noAds, and
    // display refers to ads and is given views taken from it.
    AdsSystem ads;
    NoAdsHandler noAds;
    Condition_TemporarilyNoAdsActive noAdsCondition{&noAds};
    AdsDisplayHandler display;

    // Members are destroyed in reverse order, so each subscription ends before the list or counter
    // that its callback writes to.
    std::vector<Message> messages;
    ScopedSubscription messagesSubscription;
    int watchedRewarded = 0;
    int watchedInterstitials = 0;
    ScopedSubscription rewardedWatchedSubscription;
    ScopedSubscription interstitialWatchedSubscription;
};

}  // namespace tenfold::test
