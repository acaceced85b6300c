#pragma once

#include <functional>
#include <memory>

#include "board/buttons/UIButton_MagicWand.h"
#include "board/buttons/UI_MagicButtonHandler.h"
#include "services/LocalizationSystem.h"
#include "services/LocalizedTexts.h"
#include "services/Popup.h"

namespace tenfold {

// Opens when the player is stuck (or asks for a hint with nothing left): offers the magic wand, paid by an advert
// when none is owned, and a new deal. Once shown, the wand joins the bottom bar for good.
class Popup_NoMoves : public Popup {
public:
    struct Parts {
        UISystem& uiSystem;
        TweenManager& tweens;
        FontLibrary& fonts;
        const BarArt& art;
        UINode& layer;
    };
    struct Refs {
        LocalizationSystem& localization;
        MovesManager& movesManager;
        BoolVariable& magicWandsActivated;
        BoolVariable& wildCardsEnabledConfig;
        UI_PowerUpButton::Refs powerUps;
        UIButton_MagicWand::WandRefs wand;
        // How many wands the advert of the free-wand button gives.
        IntVariable& magicWandRewardValueVariable;
        // Asks the game for a new deal (which confirms with the player).
        std::function<void()> onNewDealClicked;
    };

    Popup_NoMoves(const Parts& parts, const Refs& refs);
    ~Popup_NoMoves() override;

    Text& TitleView() const { return *_title; }
    Button& CloseButton() const { return *_closeButton; }
    // The wand button shown now: the one that uses an owned wand, or the one that gets a wand from an advert.
    UIButton_MagicWand& MagicWand() const { return _wand->ThisButton().ActiveSelf() ? *_wand : *_freeWand; }
    UIButton_MagicWand& UseMagicWandButton() const { return *_wand; }
    UIButton_MagicWand& FreeMagicWandButton() const { return *_freeWand; }
    Button& NewDealButton() const { return *_newDeal; }
    Text& DescriptionView() const { return *_description; }

    void ActivateContent() override;
    void DeactivateContent() override;

    static constexpr Vector2 kPanelSize{920, 1000};

private:
    Refs _refs;
    LocalizedTexts _texts;
    Text* _title = nullptr;
    Button* _closeButton = nullptr;
    Text* _description = nullptr;
    std::unique_ptr<UIButton_MagicWand> _wand;
    std::unique_ptr<UIButton_MagicWand> _freeWand;
    std::unique_ptr<UI_MagicButtonHandler> _magicButtonHandler;
    Button* _newDeal = nullptr;
};

}  // namespace tenfold
