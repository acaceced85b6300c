#include "board/buttons/UI_MagicButtonHandler.h"

namespace tenfold {

void UI_MagicButtonHandler::Activate() {
    if (_counterSubscription == 0) {
        _counterSubscription = _refs.magicWandVariable.Subscribe([this] { Refresh(); });
    }
    Refresh();
}

void UI_MagicButtonHandler::Deactivate() {
    if (_counterSubscription != 0) {
        _refs.magicWandVariable.Unsubscribe(_counterSubscription);
        _counterSubscription = 0;
    }
}

void UI_MagicButtonHandler::Refresh() {
    const bool owned = _refs.magicWandVariable.Value() > 0;
    _refs.useMagicWandButton.SetActive(owned);
    _refs.freeMagicWandButton.SetActive(!owned);
}

void UI_MagicButtonHandler::OnMagicWandCollected() {
    Resource& wands = _refs.magicWandVariable;
    wands.SendSourceEvent(wands.Value(), _refs.rewardValueVariable.Value(),
                          _refs.movesManager.IsStuck() ? StuckReason : MagicReason);
}

}  // namespace tenfold
