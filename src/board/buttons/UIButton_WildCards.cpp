/*
 * Adds the wild cards' own rules to the shared power-up button: when it can be used, when it is
 * shown and how it refuses a press. Board refreshes and the setting both lead to Refresh, which
 * runs the base version first and then applies its own state.
 */
#include "board/buttons/UIButton_WildCards.h"

namespace tenfold {

UIButton_WildCards::UIButton_WildCards(const BarButtonParts& parts, const std::string& caption, const Refs& refs,
                                       const WildCardsRefs& wildCardsRefs, bool onNoMovesPopup)
    : UI_PowerUpButton(parts, {parts.art.wildCardsFace, parts.art.wildCardsGlyph, Color::FromRgb(0x14A07A), caption},
                       "UIButton_WildCards", refs, onNoMovesPopup, kPowerUpId),
      _wildCardsRefs(wildCardsRefs) {
    // Refresh reads _wildCardsRefs, so it can run only once the member has been set, not from a
    // base constructor.
    Refresh();
    StartIfActive();
}

UIButton_WildCards::~UIButton_WildCards() { StopIfActive(); }

void UIButton_WildCards::Subscribe() {
    UI_PowerUpButton::Subscribe();
    Hold(_wildCardsRefs.onBoardRefreshedEvent.Subscribe([this] { Refresh(); }));
    Hold(_wildCardsRefs.wildCardsEnabledConfig.Subscribe([this] {
        Refresh();
        if (onInPlayChanged) {
            onInPlayChanged();
        }
    }));
}

void UIButton_WildCards::Refresh() {
    UI_PowerUpButton::Refresh();
    // Taps are taken even when CanUse is false: the button is drawn at half alpha but can still
    // answer with a shake.
    SetPressable(CanUse(), true);
    // Switched off, the button is not shown at all (it does not slide away as the wand does).
    ShowContent(InPlay());
}

void UIButton_WildCards::Use(const std::function<void()>& onWillBeUsed) {
    PowerUpRefs().movesManager.UseWildCards(onWillBeUsed);
}

void UIButton_WildCards::OnRefusedPress() {
    Button& button = ThisButton();
    // Presses during a running tween are ignored, so quick taps do not pile one shake on another.
    if (_wildCardsRefs.tweens.IsTweening(&button)) {
        return;
    }
    _wildCardsRefs.tweens.PunchRotation(button, kShakeDegrees, kShakeDuration, kShakeVibrato, 1.0f);
}

}  // namespace tenfold
