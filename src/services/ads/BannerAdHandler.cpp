/*
 * Loads the banner, retries after a failure and switches the strip on and off. Load hands its
 * answer through the dispatcher to OnLoaded, which schedules another Load or raises onBannerLoad;
 * showing the strip takes a separate call to Show.
 */
#include "services/ads/BannerAdHandler.h"

#include "engine/Log.h"

namespace tenfold {

BannerAdHandler::BannerAdHandler(const Refs& refs) : _refs(refs), _texts(refs.localization) {
    auto& strip = refs.layer.AddChild<UINode>("HouseBanner");
    strip.SetAnchors({0, 0}, {1, 0});
    strip.SetPivot({0.5f, 0});
    strip.SetSizeDelta({0, Height});
    _message = &HouseAdArt::BuildBanner(strip, refs.fonts, _texts, "house_ad_banner_text");
    strip.SetActive(false);
    _strip = &strip;
}

BannerAdHandler::~BannerAdHandler() {
    *_alive = false;
    _refs.routines.Kill(_retryHandle);
    _refs.layer.DetachChild(*_strip);
}

void BannerAdHandler::Load() {
    // A loaded banner is kept, so further calls do nothing after a success.
    if (_loaded || _loading) {
        return;
    }
    _loading = true;
    // A direct call replaces the waiting retry.
    _refs.routines.Kill(_retryHandle);
    const bool loaded = _refs.fill.Loads("banner", _refs.fillRateConfig.Value());
    _refs.dispatcher.RunOnMain([this, loaded, alive = std::weak_ptr<bool>(_alive)] {
        // The queued answer may outlive the handler, so the flag is checked before this is
        // touched.
        if (const auto still = alive.lock(); still && *still) {
            OnLoaded(loaded);
        }
    });
}

void BannerAdHandler::OnLoaded(bool loaded) {
    // Both flags are settled before the event, so a listener may call Show straight away.
    _loading = false;
    _loaded = loaded;
    if (!loaded) {
        Log::Info("BannerAdHandler", std::string("No banner: ") + (_refs.fill.IsOnline() ? "no fill" : "offline") +
                                         "; asking again later");
        _retryHandle = _refs.routines.CallAfter(RetryDelay, [this] { Load(); });
        return;
    }
    _refs.onBannerLoad.Invoke();
}

void BannerAdHandler::Show() {
    // Show can also hide: a visible strip is taken down if an ad-free period has begun.
    if (!_loaded || (_noAdsCondition && _noAdsCondition->IsValid())) {
        SetVisible(false);
        return;
    }
    SetVisible(true);
}

void BannerAdHandler::Hide() { SetVisible(false); }

void BannerAdHandler::SetVisible(bool visible) {
    // Repeated calls stop here, so the event is raised only on a real change.
    if (IsShowing() == visible) {
        return;
    }
    if (visible) {
        _strip->SetAsLastSibling();
    }
    _strip->SetActive(visible);
    OnBannerVisibilityChanged.Invoke(visible);
}

}  // namespace tenfold
