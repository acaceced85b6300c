/*
 * Runs one rewarded showing as a countdown in whole seconds and reports whether it was paid. Show
 * stores the length and the callback, activation resets the count and starts a tick every second,
 * and deactivation stops the ticks and hands over the result. `_secondsLeft` is both what the
 * player reads and what decides the payment.
 */
#include "services/ads/Popup_HouseRewardedAd.h"

#include <algorithm>

#include "services/UISystem.h"

namespace tenfold {

Popup_HouseRewardedAd::Popup_HouseRewardedAd(const Refs& refs)
    : Popup({.uiSystem = refs.uiSystem, .tweens = refs.tweens, .layer = refs.layer}, "Popup_HouseRewardedAd"),
      _routines(refs.routines),
      _localization(refs.localization),
      _texts(refs.localization),
      _parts(HouseAdArt::BuildFullScreen(RootNode(), refs.fonts, _texts, "house_ad_text")) {
    SetFadeDurations(0.0f, 0.0f);
    _parts.closeButton->onClick.AddListener([this] { Close(); });
}

Popup_HouseRewardedAd::~Popup_HouseRewardedAd() { _routines.Kill(_countdownHandle); }

void Popup_HouseRewardedAd::Show(const std::string& placement, int seconds, std::function<void(bool)> onEnded) {
    _placement = placement;
    // At least 1, since a count starting at 0 would pay for an advert closed at once.
    _seconds = std::max(1, seconds);
    _onEnded = std::move(onEnded);
    Open();
}

void Popup_HouseRewardedAd::ActivateContent() {
    _secondsLeft = _seconds;
    _parts.closeButton->SetActive(true);
    ShowSecondsLeft();
    _countdownHandle = _routines.CallEvery(1.0f, [this] { Tick(); });
}

void Popup_HouseRewardedAd::Tick() {
    // With 3 seconds the text shows 3, 2, 1; the third tick reaches 0, stops the routine and puts
    // the reward text in place.
    _secondsLeft = std::max(0, _secondsLeft - 1);
    if (_secondsLeft > 0) {
        ShowSecondsLeft();
        return;
    }
    _routines.Kill(_countdownHandle);
    _parts.status->SetText(_localization.Localize("house_ad_rewarded"));
}

void Popup_HouseRewardedAd::ShowSecondsLeft() {
    _parts.status->SetText(
        _localization.Localize("house_ad_countdown", TextCase::AsIs, {std::to_string(_secondsLeft)}));
}

// However the advert went off the screen, the attempt ends here, paid only if the countdown had run out.
void Popup_HouseRewardedAd::DeactivateContent() {
    _routines.Kill(_countdownHandle);
    if (auto ended = std::move(_onEnded)) {
        _onEnded = nullptr;
        ended(_secondsLeft == 0);
    }
}

}  // namespace tenfold
