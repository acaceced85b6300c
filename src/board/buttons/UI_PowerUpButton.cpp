/*
 * Decides what a press on a power-up button leads to: a use, an advert or the no-moves popup. The
 * counter's subscription drives Refresh, while OnButtonClick reads the same values again at each
 * press. Owned and advert-paid uses meet in UseNow, and the subclass's Use calls back to
 * OnWillBeUsed to spend and announce.
 */
#include "board/buttons/UI_PowerUpButton.h"

namespace tenfold {

UI_PowerUpButton::UI_PowerUpButton(const BarButtonParts& parts, const BarButtonLook& look, const std::string& name,
                                   const Refs& refs, bool onNoMovesPopup, std::string powerUpId)
    : UI_BarButton(parts, look, name), _refs(refs), _onNoMovesPopup(onNoMovesPopup),
      _powerUpId(std::move(powerUpId)) {}

UI_PowerUpButton::~UI_PowerUpButton() { *_alive = false; }

void UI_PowerUpButton::Subscribe() {
    Hold(_refs.resourceVariable.Subscribe([this] { Refresh(); }));
    Refresh();
}

void UI_PowerUpButton::Refresh() {
    const int count = _refs.resourceVariable.Value();
    ShowCounter(count > 0, count);
    // The badge matches the press: at count 0 on the bar with adDirectlyConfig off there is no
    // badge, and a press opens the no-moves popup.
    ShowAdvertBadge(count == 0 && (_onNoMovesPopup || _refs.adDirectlyConfig.Value()));
}

void UI_PowerUpButton::OnButtonClick() {
    UI_BarButton::OnButtonClick();
    if (_refs.inputsHandler.IsInputsLocked()) {
        return;
    }
    if (!CanUse()) {
        OnRefusedPress();
        return;
    }
    if (_refs.resourceVariable.Value() > 0) {
        UseNow();
        return;
    }
    if (!_onNoMovesPopup && !_refs.adDirectlyConfig.Value()) {
        _refs.gamePopups.ShowNoMovesPopup();
        return;
    }
    // The answer may come after the button is gone, so the weak pointer is checked before this is
    // touched.
    _refs.adsDisplayHandler.ShowRewarded(_powerUpId, {[this, alive = std::weak_ptr<bool>(_alive)] {
                                                          if (const auto still = alive.lock(); still && *still) {
                                                              if (onRewarded) {
                                                                  onRewarded();
                                                              }
                                                              UseNow();
                                                          }
                                                      },
                                                      nullptr, nullptr});
}

void UI_PowerUpButton::UseNow() {
    // Open popups are sent back before the use starts on the board.
    _refs.uiSystem.OnBackAll();
    Use([this] { OnWillBeUsed(); });
}

void UI_PowerUpButton::OnWillBeUsed() {
    // A use paid by an advert finds the counter at 0 and spends nothing.
    _refs.resourceVariable.TrySpend(1, _powerUpId);
    _refs.onPowerUpUsedEvent.Invoke();
    Refresh();
}

}  // namespace tenfold
