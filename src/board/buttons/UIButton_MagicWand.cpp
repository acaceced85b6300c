/*
 * Ties the shared power-up button to the wand: it seeds the activation flag, follows it, and
 * passes the use itself to the moves manager.
 */
#include "board/buttons/UIButton_MagicWand.h"

namespace tenfold {

UIButton_MagicWand::UIButton_MagicWand(const BarButtonParts& parts, const std::string& caption, const Refs& refs,
                                       const WandRefs& wandRefs, bool onNoMovesPopup)
    : UI_PowerUpButton(parts, {parts.art.wandFace, parts.art.wandGlyph, Color::FromRgb(0x6B3FD1), caption},
                       "UIButton_MagicWand", refs, onNoMovesPopup, kPowerUpId),
      _wandRefs(wandRefs) {
    // The start setting is copied only while the flag is false, so a wand that is already
    // activated stays so when another button is built.
    if (!_wandRefs.magicWandsActivated.Value()) {
        _wandRefs.magicWandsActivated.SetValue(_wandRefs.magicWandsAvailableOnStartConfig.Value());
    }
    Refresh();
    StartIfActive();
}

UIButton_MagicWand::~UIButton_MagicWand() { StopIfActive(); }

void UIButton_MagicWand::Subscribe() {
    UI_PowerUpButton::Subscribe();
    // Activation can change InPlay, so the button refreshes itself first and then tells its owner,
    // if a callback is set.
    Hold(_wandRefs.magicWandsActivated.Subscribe([this] {
        Refresh();
        if (onInPlayChanged) {
            onInPlayChanged();
        }
    }));
}

void UIButton_MagicWand::Use(const std::function<void()>& onWillBeUsed) {
    PowerUpRefs().movesManager.UseMagicWand(onWillBeUsed);
}

}  // namespace tenfold
