/*
 * Turns changes of the daily challenges and of the player's level into one event for the menu, and
 * a click on the button into a locked notice, the challenge itself or a confirmation first.
 */
#include "app/DailyChallengeMenuEntry.h"

namespace tenfold {

DailyChallengeMenuEntry::DailyChallengeMenuEntry(Refs refs) : _refs(std::move(refs)) {
    _subscriptions.push_back(_refs.dailyChallengesManager.Subscribe([this] { _onChanged.Invoke(); }));
    _subscriptions.push_back(_refs.playerLevelVariable.Subscribe([this] { _onChanged.Invoke(); }));
}

void DailyChallengeMenuEntry::OnMenuButtonClicked() {
    if (!IsUnlocked()) {
        const LocalizationSystem& texts = _refs.localizationSystem;
        _refs.informationPopupEvent.Invoke(
            texts.Localize("dailyChallengeLockedTitle"),
            texts.Localize("dailyChallengeLockedMessage", TextCase::AsIs, {std::to_string(UnlockLevel())}), true,
            {{InformationPopupButton::Type::Decline, "OK", {}}});
        return;
    }
    // Calling an empty std::function throws, so a click ends here when no opening action was
    // given; the locked notice above does not depend on it.
    if (!_refs.openDailyChallenge) {
        return;
    }
    if (!_refs.gameManager.IsGameInProgress()) {
        _refs.openDailyChallenge();
        return;
    }
    _refs.gameManager.ShowNewGameConfirmationPopup("daily_challenge_menu_clicked", {}, _refs.openDailyChallenge);
}

}  // namespace tenfold
