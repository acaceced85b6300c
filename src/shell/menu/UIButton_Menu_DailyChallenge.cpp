/*
 * Switches the button between its open and locked looks. The constructor keeps the colour and
 * caption position it finds, and Refresh works from those instead of the current values, so
 * repeated refreshes neither lose the colour nor raise the caption further.
 */
#include "shell/menu/UIButton_Menu_DailyChallenge.h"

#include <string>

namespace tenfold {

UIButton_Menu_DailyChallenge::UIButton_Menu_DailyChallenge(const Refs& refs)
    : UIBehaviour_Component(refs.owner),
      _refs(refs),
      _activeColor(refs.backgroundView.GetColor()),
      _captionBottom(refs.captionView.OffsetMin().y) {}

void UIButton_Menu_DailyChallenge::Activated() {
    // Changes made while the button was inactive reached no subscription, so the look is brought
    // up to date first.
    Refresh();
    _subscriptions.push_back(_refs.dailyChallengesManager.OnChanged().Subscribe([this] { Refresh(); }));
    _subscriptions.push_back(_refs.localizationSystem.SubscribeLanguageChanged([this] { Refresh(); }));
}

void UIButton_Menu_DailyChallenge::Refresh() {
    const bool locked = !_refs.dailyChallengesManager.IsUnlocked();
    _refs.backgroundView.SetSprite(locked ? _refs.nonActiveButtonSprite : _refs.activeButtonSprite);
    _refs.backgroundView.SetColor(locked ? kNonActiveColor : _activeColor);
    _refs.captionView.SetOffsetMin({_refs.captionView.OffsetMin().x, _captionBottom + (locked ? kCaptionRaise : 0.0f)});
    _refs.unlockLevelText.SetActive(locked);
    // The level text is hidden once unlocked, so its old wording can stay.
    if (locked) {
        _refs.unlockLevelText.SetText(_refs.localizationSystem.Localize("level") + " " +
                                      std::to_string(_refs.dailyChallengesManager.UnlockLevel()));
    }
}

}  // namespace tenfold
