/*
 * Decides whether an interstitial may show at a break, shows it, and lets the caller go on
 * afterwards. An attempt passes the refusal checks, starts the gap and then opens the popup, whose
 * end is handed back through the dispatcher. A routine lifts the cap when the gap has passed,
 * whether or not the popup is still open.
 */
#include "services/ads/InterstitialAdHandler.h"

#include "engine/Log.h"

namespace tenfold {

InterstitialAdHandler::InterstitialAdHandler(const Refs& refs)
    : _refs(refs), _view(std::make_unique<Popup_HouseInterstitialAd>(refs.view)) {
    _view->Enable();
}

// The pending routine captures `this`, so it must not outlive the handler.
InterstitialAdHandler::~InterstitialAdHandler() { _refs.routines.Kill(_gapHandle); }

const char* InterstitialAdHandler::RefusalReason() {
    if (_noAdsCondition && _noAdsCondition->IsValid()) {
        return "an ad-free period runs";
    }
    if (IsShowing()) {
        return "one is showing";
    }
    if (_capped) {
        return "the last one was too recent";
    }
    // Asked last, so Loads is called only for attempts that nothing else refuses.
    if (!_refs.fill.Loads("interstitial", _refs.fillRateConfig.Value())) {
        return _refs.fill.IsOnline() ? "no fill" : "offline";
    }
    return nullptr;
}

void InterstitialAdHandler::AttemptShow(const std::string& placement, std::function<void()> onClose,
                                        std::function<void()> onAdWillBeShown) {
    if (const char* reason = RefusalReason()) {
        Log::Info("InterstitialAdHandler", "No interstitial for " + placement + ": " + reason);
        if (onClose) {
            onClose();
        }
        return;
    }
    Log::Info("InterstitialAdHandler", "Interstitial for " + placement);
    if (onAdWillBeShown) {
        onAdWillBeShown();
    }
    StartGap();
    _view->Show(placement, [this, onClose = std::move(onClose)] {
        if (onClose) {
            _refs.dispatcher.RunOnMain(onClose);
        }
    });
}

void InterstitialAdHandler::StartGap() {
    const float gap = _refs.gapSecondsConfig.Value();
    // Written as a negation so that NaN, like 0 or a negative gap, sets no cap.
    if (!(gap > 0.0f)) {
        return;
    }
    _capped = true;
    _refs.routines.Kill(_gapHandle);
    _gapHandle = _refs.routines.CallAfter(gap, [this] { _capped = false; });
}

}  // namespace tenfold
