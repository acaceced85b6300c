#pragma once

#include <memory>

#include "board/buttons/BarArt.h"
#include "board/buttons/UIButton_Autocomplete.h"
#include "board/buttons/UIButton_Hint.h"
#include "board/buttons/UIButton_MagicWand.h"
#include "board/buttons/UIButton_Undo.h"
#include "board/buttons/UIButton_WildCards.h"
#include "board/buttons/UI_SafeAreaBar.h"
#include "engine/tween/TweenManager.h"
#include "services/LocalizationSystem.h"
#include "services/LocalizedTexts.h"

namespace tenfold {

// The bar along the bottom of the board screen with the undo, hint, autocomplete and power-up buttons, spread
// evenly over the bar's width. A button out of play (autocomplete that does not apply, a wand not yet activated)
// leaves its room to the others: the wand slides out past the right edge, the wild cards and autocomplete vanish.
class BottomBar {
public:
    struct Refs {
        UINode& parent;
        FontLibrary& fonts;
        const BarArt& art;
        LocalizationSystem& localization;
        TweenManager& tweens;
        UIButton_Undo::Refs undo;
        UIButton_Hint::Refs hint;
        UIButton_Autocomplete::Refs autocomplete;
        UI_PowerUpButton::Refs wandPowerUp;
        UIButton_MagicWand::WandRefs wand;
        UI_PowerUpButton::Refs wildCardsPowerUp;
        UIButton_WildCards::WildCardsRefs wildCards;
    };

    explicit BottomBar(const Refs& refs);
    BottomBar(const BottomBar&) = delete;
    BottomBar& operator=(const BottomBar&) = delete;
    ~BottomBar();

    UINode& Root() const { return *_root; }
    UIButton_Undo& Undo() const { return *_undo; }
    UIButton_Hint& Hint() const { return *_hint; }
    UIButton_Autocomplete& Autocomplete() const { return *_autocomplete; }
    UIButton_MagicWand& MagicWand() const { return *_wand; }
    UIButton_WildCards& WildCards() const { return *_wildCards; }

    // Lifts the bar by `height` off the bottom of the safe area, for a banner beneath it; 0 sets it down again.
    void KeepRoomBelow(float height) { _root->SetEdgeRoom(height); }

    // Spreads the buttons in play over the bar, sliding them when `animated`.
    void Arrange(bool animated);

    static constexpr float kSlideDuration = 0.4f;

private:
    Refs _refs;
    LocalizedTexts _texts;
    UI_SafeAreaBar* _root = nullptr;
    std::unique_ptr<UIButton_Undo> _undo;
    std::unique_ptr<UIButton_Hint> _hint;
    std::unique_ptr<UIButton_Autocomplete> _autocomplete;
    std::unique_ptr<UIButton_WildCards> _wildCards;
    std::unique_ptr<UIButton_MagicWand> _wand;
};

}  // namespace tenfold
