/*
 * Turns a request for a rewarded advert into one answer for the caller. AttemptShow either refuses
 * or opens the popup, whose paid flag then picks the callback. Both paths end in Answer, which
 * queues the callback on the dispatcher instead of calling it directly.
 */
#include "services/ads/RewardedAdHandler.h"

#include "engine/Log.h"

namespace tenfold {

RewardedAdHandler::RewardedAdHandler(const Refs& refs)
    : _refs(refs), _view(std::make_unique<Popup_HouseRewardedAd>(refs.view)) {
    _view->Enable();
}

// True is no promise that the next attempt loads: only the rate is looked at here, while
// AttemptShow still asks Loads.
bool RewardedAdHandler::IsReady() const {
    return _refs.fill.IsOnline() && AdFill::ClampedRate("rewarded", _refs.fillRateConfig.Value()) > 0.0f &&
           !IsShowing();
}

int RewardedAdHandler::CountdownSeconds() const {
    const int seconds = _refs.rewardedSecondsConfig.Value();
    if (seconds < 1) {
        Log::Warning("RewardedAdHandler", "house_ads_rewarded_seconds " + std::to_string(seconds) +
                                              " is below 1; the countdown lasts 1 s");
        return 1;
    }
    return seconds;
}

void RewardedAdHandler::AttemptShow(const std::string& placement, RewardedAdCallbacks callbacks) {
    const char* refusal = IsShowing() ? "one is showing"
                          : !_refs.fill.Loads("rewarded", _refs.fillRateConfig.Value())
                              ? (_refs.fill.IsOnline() ? "no fill" : "offline")
                              : nullptr;
    if (refusal) {
        Log::Info("RewardedAdHandler", "No rewarded advert for " + placement + ": " + refusal);
        Answer(std::move(callbacks.onNotLoaded));
        return;
    }
    Log::Info("RewardedAdHandler", "Rewarded advert for " + placement);
    // Mutable because the lambda moves the chosen callback out of its own capture, which suits a
    // popup that calls it once.
    _view->Show(placement, CountdownSeconds(), [this, callbacks = std::move(callbacks)](bool paid) mutable {
        Answer(std::move(paid ? callbacks.onRewarded : callbacks.onNotRewarded));
    });
}

void RewardedAdHandler::Answer(std::function<void()> callback) {
    if (callback) {
        _refs.dispatcher.RunOnMain(std::move(callback));
    }
}

}  // namespace tenfold
