#pragma once

#include <functional>
#include <memory>

#include "board/buttons/UIButton_MagicWand.h"
#include "board/buttons/UI_BoardPopup.h"
#include "services/LocalizationSystem.h"

namespace tenfold {

// Opens when the player is stuck (or asks for a hint with nothing left): offers the magic wand, paid by an advert
// when none is owned, and a new deal. Once shown, the wand joins the bottom bar for good.
class Popup_NoMoves : public UI_BoardPopup {
public:
    struct Refs {
        LocalizationSystem& localization;
        MovesManager& movesManager;
        BoolVariable& magicWandsActivated;
        BoolVariable& wildCardsEnabledConfig;
        UI_PowerUpButton::Refs powerUps;
        UIButton_MagicWand::WandRefs wand;
        // Asks the game for a new deal (which confirms with the player).
        std::function<void()> onNewDealClicked;
    };

    Popup_NoMoves(const Parts& parts, const Refs& refs);
    ~Popup_NoMoves() override;

    UIButton_MagicWand& MagicWand() const { return *_wand; }
    Button& NewDealButton() const { return *_newDeal; }
    Text& DescriptionView() const { return *_description; }

    void ActivateContent() override;

    static constexpr Vector2 kPanelSize{920, 1000};

private:
    Refs _refs;
    Text* _description = nullptr;
    std::unique_ptr<UIButton_MagicWand> _wand;
    Button* _newDeal = nullptr;
};

}  // namespace tenfold
