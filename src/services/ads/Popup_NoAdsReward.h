#pragma once

#include <memory>

#include "framework/Events.h"
#include "services/LocalizationSystem.h"
#include "services/LocalizedTexts.h"
#include "services/Popup.h"
#include "services/PopupFrame.h"
#include "services/ads/NoAdsHandler.h"
#include "services/ads/UI_NoAdsReward.h"

namespace tenfold {

// The ad-free days a reward has just given, shown to the player as the reward they are: "+1 week", "forever".
// Opens on every award of days; taking days away shows nothing.
class Popup_NoAdsReward : public Popup {
public:
    struct Refs {
        UISystem& uiSystem;
        TweenManager& tweens;
        FontLibrary& fonts;
        const PopupFrameArt& art;
        UINode& layer;
        LocalizationSystem& localizationSystem;
        const NoAdsHandler& noAdsHandler;
        IntEvent& onDaysWithNoAdsAwarded;
    };

    static constexpr Vector2 kPanelSize{860, 640};

    explicit Popup_NoAdsReward(const Refs& refs);
    ~Popup_NoAdsReward() override;

    void OnEnabled() override;
    void OnDisabled() override;

    Text& AmountText() const { return *_amountText; }
    Button& CloseButton() const { return *_closeButton; }

private:
    void Show(int days);

    IntEvent& _onDaysWithNoAdsAwarded;
    LocalizedTexts _texts;
    Text* _amountText = nullptr;
    Button* _closeButton = nullptr;
    std::unique_ptr<UI_NoAdsReward> _reward;
    ScopedSubscription _awardSubscription;
};

}  // namespace tenfold
