#pragma once

#include <functional>
#include <string>

#include "engine/RoutineRunner.h"
#include "services/Popup.h"
#include "services/ads/HouseAdArt.h"

namespace tenfold {

// Our own rewarded advert: the whole screen, labelled as an advertisement, counting down to its reward. It pays
// only when the countdown has ended; closed before, by its cross or the back key, it pays nothing.
class Popup_HouseRewardedAd : public Popup {
public:
    struct Refs {
        UISystem& uiSystem;
        TweenManager& tweens;
        RoutineRunner& routines;
        FontLibrary& fonts;
        LocalizationSystem& localization;
        UINode& layer;
    };

    explicit Popup_HouseRewardedAd(const Refs& refs);
    ~Popup_HouseRewardedAd() override;

    // Shows the advert counting down `seconds`; `onEnded(paid)` runs once it has gone.
    void Show(const std::string& placement, int seconds, std::function<void(bool paid)> onEnded);

    const std::string& CurrentPlacement() const { return _placement; }
    int SecondsLeft() const { return _secondsLeft; }
    Button& CloseButton() const { return *_parts.closeButton; }
    Text& CountdownView() const { return *_parts.status; }
    Text& LabelView() const { return *_parts.label; }

    void ActivateContent() override;
    void DeactivateContent() override;

private:
    void Tick();
    void ShowSecondsLeft();

    RoutineRunner& _routines;
    const LocalizationSystem& _localization;
    LocalizedTexts _texts;
    HouseAdArt::FullScreen _parts;
    std::string _placement;
    int _seconds = 0;
    int _secondsLeft = 0;
    std::function<void(bool)> _onEnded;
    RoutineHandle _countdownHandle;
};

}  // namespace tenfold
