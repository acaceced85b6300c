#pragma once

#include <functional>
#include <string>

#include "engine/RoutineRunner.h"
#include "services/Popup.h"
#include "services/ads/HouseAdArt.h"

namespace tenfold {

// Our own interstitial: the whole screen, labelled as an advertisement, with a close cross that appears after a
// moment. Until the cross is there nothing closes it, the back key included.
class Popup_HouseInterstitialAd : public Popup {
public:
    struct Refs {
        UISystem& uiSystem;
        TweenManager& tweens;
        RoutineRunner& routines;
        FontLibrary& fonts;
        LocalizationSystem& localization;
        UINode& layer;
    };

    explicit Popup_HouseInterstitialAd(const Refs& refs);
    ~Popup_HouseInterstitialAd() override;

    // Shows the advert; `onEnded` runs once it has gone, however it went.
    void Show(const std::string& placement, std::function<void()> onEnded);

    const std::string& CurrentPlacement() const { return _placement; }
    Button& CloseButton() const { return *_parts.closeButton; }
    Text& LabelView() const { return *_parts.label; }

    void ActivateContent() override;
    void DeactivateContent() override;

    static constexpr float CloseDelay = 2.0f;

private:
    RoutineRunner& _routines;
    LocalizedTexts _texts;
    HouseAdArt::FullScreen _parts;
    std::string _placement;
    std::function<void()> _onEnded;
    RoutineHandle _closeDelayHandle;
};

}  // namespace tenfold
