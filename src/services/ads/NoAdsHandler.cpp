#include "services/ads/NoAdsHandler.h"

#include <algorithm>

#include "engine/Log.h"

namespace tenfold {

void NoAdsHandler::OnEnable() {
    if (!_subscriptions.empty()) {
        return;
    }
    _subscriptions.push_back(_refs.adsSystem.OnInitialized().Subscribe([this] { Initialize(); }));
    _subscriptions.push_back(_refs.onDaysWithNoAdsAwarded.Subscribe([this](int days) { AddDaysWithNoAds(days); }));
    // The end coming while the game runs brings the adverts back as soon as it is seen.
    // A period found over when the timer starts was never running in this run, so nothing changes then.
    _subscriptions.push_back(_refs.noAdsTimer.OnExpired.Subscribe([this] {
        if (_initialized) {
            Log::Info("NoAdsHandler", "The ad-free period is over");
            _refs.onNoAdsStateChanged.Invoke();
        }
    }));
}

void NoAdsHandler::OnDisable() { _subscriptions.clear(); }

void NoAdsHandler::Initialize() {
    _refs.noAdsTimer.Start();
    _initialized = true;
    if (!_refs.hadNoAdsActive.Value() && !_refs.noAdsTimer.IsExpired()) {
        _refs.hadNoAdsActive.SetValue(true);
    }
}

void NoAdsHandler::AddDaysWithNoAds(int days) {
    // Days awarded before the advert service has started find the stored period as it stands, not as unstarted.
    if (!_refs.noAdsTimer.IsRunning() && !_refs.adsSystem.IsInitialized()) {
        _refs.noAdsTimer.Start();
    }
    if (days > 0 && _refs.noAdsTimer.IsExpired()) {
        _refs.noAdsTimer.StartTimer(days);
        _refs.hadNoAdsActive.SetValue(true);
    } else {
        _refs.noAdsTimer.AddDays(days);
    }
    Log::Info("NoAdsHandler", std::to_string(days) + " ad-free days added; " +
                                  std::to_string(std::max<std::int64_t>(0, _refs.noAdsTimer.GetRemainingTime())) +
                                  " s left");
    _refs.onNoAdsStateChanged.Invoke();
}

std::string NoAdsHandler::GetNoAdsDurationText(int days, bool noAds) const {
    const LocalizationSystem& text = _refs.localization;
    if (days >= ForeverDays || noAds) {
        return text.Localize("forever");
    }
    int amount = days;
    const char* unit = days == 1 ? "day" : "days";
    if (days % 365 == 0) {
        amount = days / 365;
        unit = days >= 365 && days < 730 ? "year" : "years";
    } else if (days % 30 == 0) {
        amount = days / 30;
        unit = days >= 30 && days < 60 ? "month" : "months";
    } else if (days % 7 == 0) {
        amount = days / 7;
        unit = days >= 7 && days <= 13 ? "week" : "weeks";
    }
    return FormatText("+{0} {1}", {std::to_string(amount), text.Localize(unit)});
}

}  // namespace tenfold
