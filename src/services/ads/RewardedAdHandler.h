#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Dispatcher.h"
#include "framework/Variables.h"
#include "services/IRewardedAds.h"
#include "services/ads/AdFill.h"
#include "services/ads/Popup_HouseRewardedAd.h"

namespace tenfold {

// Rewarded adverts the player asks for. Each attempt gets exactly one answer, in the main thread's next update:
// rewarded (the countdown ran out before it closed), not rewarded (closed early) or not loaded (offline, no fill,
// or another one showing).
class RewardedAdHandler {
public:
    struct Refs {
        Dispatcher& dispatcher;
        const AdFill& fill;
        FloatVariable& fillRateConfig;
        IntVariable& rewardedSecondsConfig;
        Popup_HouseRewardedAd::Refs view;
    };

    explicit RewardedAdHandler(const Refs& refs);
    RewardedAdHandler(const RewardedAdHandler&) = delete;
    RewardedAdHandler& operator=(const RewardedAdHandler&) = delete;

    // Whether an attempt now could be filled: online, a fill rate above 0 and none showing.
    bool IsReady() const;
    void AttemptShow(const std::string& placement, RewardedAdCallbacks callbacks);

    bool IsShowing() const { return _view->IsShown(); }
    Popup_HouseRewardedAd& View() { return *_view; }

private:
    int CountdownSeconds() const;
    void Answer(std::function<void()> callback);

    Refs _refs;
    std::unique_ptr<Popup_HouseRewardedAd> _view;
};

}  // namespace tenfold
