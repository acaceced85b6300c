/*
 * Switches between two wand buttons as the owned count changes, and reports wands received from an
 * advert.
 */
#include "board/buttons/UI_MagicButtonHandler.h"

namespace tenfold {

void UI_MagicButtonHandler::Activate() {
    if (!_counterSubscription.IsSubscribed()) {
        _counterSubscription = _refs.magicWandVariable.Subscribe([this] { Refresh(); });
    }
    // Subscribing alone may bring no call, so the buttons are set from the current count here.
    Refresh();
}

void UI_MagicButtonHandler::Deactivate() { _counterSubscription.Reset(); }

void UI_MagicButtonHandler::Refresh() {
    const bool owned = _refs.magicWandVariable.Value() > 0;
    _refs.useMagicWandButton.SetActive(owned);
    _refs.freeMagicWandButton.SetActive(!owned);
}

void UI_MagicButtonHandler::OnMagicWandCollected() {
    Resource& wands = _refs.magicWandVariable;
    // The reason depends on whether the game is stuck at the moment of this call.
    wands.SendSourceEvent(wands.Value(), _refs.rewardValueVariable.Value(),
                          _refs.movesManager.IsStuck() ? StuckReason : MagicReason);
}

}  // namespace tenfold
