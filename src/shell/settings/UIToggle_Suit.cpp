/*
 * Ties one toggle to one value of the game mode variable. A change of the toggle recolours the
 * label first; switching it on then stores the mode, clicks and shows the popup. The listener set
 * in the constructor is at work before Activated has run, so _isInitialized keeps earlier changes
 * quiet.
 */
#include "shell/settings/UIToggle_Suit.h"

namespace tenfold {

UIToggle_Suit::UIToggle_Suit(const Refs& refs, GameModes gameMode)
    : UIBehaviour_Component(refs.owner),
      _gameModeVariable(refs.gameModeVariable),
      _gameMode(gameMode),
      _toggle(refs.toggle),
      _labelTextView(refs.labelTextView),
      _clickAudioData(refs.clickAudioData),
      _informationPopupEvent(refs.informationPopupEvent),
      _gameManager(refs.gameManager) {
    _listener = _toggle.onValueChanged.AddListener([this] { OnValueChanged(); });
    RefreshLabel();
}

UIToggle_Suit::~UIToggle_Suit() { _toggle.onValueChanged.RemoveListener(_listener); }

void UIToggle_Suit::Activated() {
    if (_isInitialized) {
        return;
    }
    // The stored mode already equals this one here, so OnValueChanged stops before the click and
    // the popup.
    if (_gameModeVariable.Value() == _gameMode) {
        _toggle.SetIsOn(true);
    }
    RefreshLabel();
    _isInitialized = true;
}

void UIToggle_Suit::OnValueChanged() {
    RefreshLabel();
    // Switched on again after a tap on the one already chosen: nothing was chosen.
    if (!_toggle.IsOn() || _gameModeVariable.Value() == _gameMode) {
        return;
    }
    _gameModeVariable.SetValue(_gameMode);
    // The mode is stored even before the first showing; the sound and the popup wait for it.
    if (!_isInitialized) {
        return;
    }
    if (_clickAudioData) {
        _clickAudioData->Play();
    }
    ShowWarning();
}

void UIToggle_Suit::ShowWarning() {
    _informationPopupEvent.Invoke(
        "number_of_suits", "number_of_suits_description", false,
        {{InformationPopupButton::Type::Decline, "ok", [] {}},
         {InformationPopupButton::Type::Accept, "new_deal", [this] {
              // Given up by the player's own choice, so the new deal asks nothing more.
              _gameManager.IsGameCanceled = true;
              _gameManager.StartGame(true, GameTypes::Regular, "number_of_suits_clicked");
          }}});
}

void UIToggle_Suit::RefreshLabel() { _labelTextView.SetColor(_toggle.IsOn() ? kSelectedColor : kUnselectedColor); }

}  // namespace tenfold
