/*
 * Runs one showing of the interstitial popup, from opening to the end callback. Show stores the
 * callback before it opens; activation withholds both ways of closing until a delayed routine
 * restores them, and deactivation cancels that routine and reports the end.
 */
#include "services/ads/Popup_HouseInterstitialAd.h"

#include "services/UISystem.h"

namespace tenfold {

// `_texts` is declared before `_parts` and must stay so, because BuildFullScreen binds texts to
// it.
Popup_HouseInterstitialAd::Popup_HouseInterstitialAd(const Refs& refs)
    : Popup({.uiSystem = refs.uiSystem, .tweens = refs.tweens, .layer = refs.layer}, "Popup_HouseInterstitialAd"),
      _routines(refs.routines),
      _texts(refs.localization),
      _parts(HouseAdArt::BuildFullScreen(RootNode(), refs.fonts, _texts, "house_ad_interstitial_text")) {
    SetFadeDurations(0.0f, 0.0f);
    _parts.closeButton->onClick.AddListener([this] { Close(); });
}

Popup_HouseInterstitialAd::~Popup_HouseInterstitialAd() { _routines.Kill(_closeDelayHandle); }

void Popup_HouseInterstitialAd::Show(const std::string& placement, std::function<void()> onEnded) {
    _placement = placement;
    _onEnded = std::move(onEnded);
    Open();
}

void Popup_HouseInterstitialAd::ActivateContent() {
    SetClosesOnBackKey(false);
    _parts.closeButton->SetActive(false);
    _closeDelayHandle = _routines.CallAfter(CloseDelay, [this] {
        _parts.closeButton->SetActive(true);
        SetClosesOnBackKey(true);
    });
}

// Whatever took the advert off the screen (its cross, the back key, every popup closed at once), the attempt ends.
void Popup_HouseInterstitialAd::DeactivateContent() {
    _routines.Kill(_closeDelayHandle);
    // Taken out and cleared before the call, so it runs once and may itself call Show without
    // losing the new callback.
    if (auto ended = std::move(_onEnded)) {
        _onEnded = nullptr;
        ended();
    }
}

}  // namespace tenfold
