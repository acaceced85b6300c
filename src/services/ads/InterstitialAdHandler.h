#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Dispatcher.h"
#include "framework/Condition.h"
#include "framework/Variables.h"
#include "services/ads/AdFill.h"
#include "services/ads/Popup_HouseInterstitialAd.h"

namespace tenfold {

// Interstitials at the game's natural breaks: at most one in each gap of the configured length (frame time, from
// the start of the last one shown), none while an ad-free period runs, none that does not load.
class InterstitialAdHandler {
public:
    struct Refs {
        Dispatcher& dispatcher;
        RoutineRunner& routines;
        const AdFill& fill;
        FloatVariable& fillRateConfig;
        FloatVariable& gapSecondsConfig;
        Popup_HouseInterstitialAd::Refs view;
    };

    explicit InterstitialAdHandler(const Refs& refs);
    InterstitialAdHandler(const InterstitialAdHandler&) = delete;
    InterstitialAdHandler& operator=(const InterstitialAdHandler&) = delete;
    ~InterstitialAdHandler();

    // `onClose` runs once the attempt ends: at once when no advert is shown, in the main thread's next update after
    // a shown one has gone. `onAdWillBeShown` runs just before one shows.
    void AttemptShow(const std::string& placement, std::function<void()> onClose,
                     std::function<void()> onAdWillBeShown = {});

    bool IsShowing() const { return _view->IsShown(); }
    bool IsCapped() const { return _capped; }
    void SetNoAdsCondition(const Condition* condition) { _noAdsCondition = condition; }
    Popup_HouseInterstitialAd& View() { return *_view; }

private:
    // Why no advert can show now, or nullptr.
    const char* RefusalReason();
    void StartGap();

    Refs _refs;
    std::unique_ptr<Popup_HouseInterstitialAd> _view;
    const Condition* _noAdsCondition = nullptr;
    bool _capped = false;
    RoutineHandle _gapHandle;
};

}  // namespace tenfold
