#pragma once

#include <memory>

#include "engine/FontLibrary.h"
#include "progression/coins/UIButton_FreeCoins.h"
#include "progression/rewards/RewardIcons.h"
#include "services/LocalizationSystem.h"
#include "services/LocalizedTexts.h"
#include "services/Popup.h"

namespace tenfold {

// The offer of free coins for a rewarded advert, opened where coins are short (a theme the player cannot pay
// for) or from the coins counter's plus.
class Popup_FreeCoins : public Popup {
public:
    struct Refs {
        UISystem& uiSystem;
        TweenManager& tweens;
        UINode& layer;
        FontLibrary& fonts;
        const PopupFrameArt& frameArt;
        Sprite buttonSprite;
        const RewardIcons& icons;
        LocalizationSystem& localization;
        IRewardedAds& ads;
        RoutineRunner& routines;
        Resource_HardCurrency& coins;
        Vector3ActionActionFloatEvent& onPlayCoinsAnimation;
        const IntVariable& coinsRewardAmount;
        // Set by whoever opens the offer to where it was opened from.
        StringVariable& freeCoinsSourceVariable;
        ResourceSourceReport reportSourceEvent;
    };

    explicit Popup_FreeCoins(const Refs& refs);
    ~Popup_FreeCoins() override;

    // Opens the offer, telling analytics where it was opened from.
    void Open(const std::string& source);
    void ActivateContent() override;

    UIButton_FreeCoins& WatchButton() const { return *_watchButton; }
    Image& CoinIcon() const { return *_coinIcon; }
    Text& AmountText() const { return *_amount; }
    Text& DescriptionText() const { return *_description; }

    static constexpr Vector2 kPanelSize{900, 1000};

private:
    const IntVariable& _coinsRewardAmount;
    StringVariable& _freeCoinsSourceVariable;
    LocalizedTexts _texts;
    Image* _coinIcon = nullptr;
    Text* _amount = nullptr;
    Text* _description = nullptr;
    std::unique_ptr<UIButton_FreeCoins> _watchButton;
};

}  // namespace tenfold
