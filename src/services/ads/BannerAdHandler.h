#pragma once

#include <memory>

#include "engine/Dispatcher.h"
#include "engine/RoutineRunner.h"
#include "framework/Condition.h"
#include "framework/Events.h"
#include "framework/Variables.h"
#include "services/ads/AdFill.h"
#include "services/ads/HouseAdArt.h"

namespace tenfold {

// The banner strip along the bottom of the screen. It is loaded once the advert service starts, tried again a
// while after a load that failed, and shown only when loaded and no ad-free period runs.
class BannerAdHandler {
public:
    struct Refs {
        Dispatcher& dispatcher;
        RoutineRunner& routines;
        const AdFill& fill;
        FloatVariable& fillRateConfig;
        FontLibrary& fonts;
        LocalizationSystem& localization;
        // The strip lies over the other nodes of this layer.
        UINode& layer;
        // Raised with each banner that has loaded.
        SimpleEvent& onBannerLoad;
    };

    explicit BannerAdHandler(const Refs& refs);
    BannerAdHandler(const BannerAdHandler&) = delete;
    BannerAdHandler& operator=(const BannerAdHandler&) = delete;
    ~BannerAdHandler();

    // Asks for a banner; the answer comes in the main thread's next update.
    void Load();
    void Show();
    void Hide();
    bool IsShowing() const { return _strip->ActiveSelf(); }
    bool IsLoaded() const { return _loaded; }
    // (visible) each time the strip appears or goes.
    BoolEvent OnBannerVisibilityChanged;

    void SetNoAdsCondition(const Condition* condition) { _noAdsCondition = condition; }
    UINode& Strip() const { return *_strip; }
    Text& MessageView() const { return *_message; }

    // In UI reference units; the bars that share the bottom edge make room for it.
    static constexpr float Height = 150.0f;
    static constexpr float RetryDelay = 30.0f;

private:
    void OnLoaded(bool loaded);
    void SetVisible(bool visible);

    Refs _refs;
    LocalizedTexts _texts;
    UINode* _strip = nullptr;
    Text* _message = nullptr;
    const Condition* _noAdsCondition = nullptr;
    bool _loaded = false;
    bool _loading = false;
    RoutineHandle _retryHandle;
    // Lets a load answered after the handler has gone find it gone.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace tenfold
