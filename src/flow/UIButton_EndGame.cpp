/*
 * A click runs the base handling, then the advert, whose callback ends the game.
 */
#include "flow/UIButton_EndGame.h"

namespace tenfold {

void UIButton_EndGame::OnButtonClick() {
    ButtonElement::OnButtonClick();
    _refs.ads.ShowInterstitialIfPossible(Placement, [this] { EndGame(); });
}

void UIButton_EndGame::EndGame() {
    // Set before either exit, so whatever CompleteGame or Activate runs finds it set.
    _refs.gameManager.IsGameCanceled = true;
    if (_refs.gameManager.IsJourneyGame()) {
        _refs.uiSystem.OnBack();
        _refs.movesManager.CompleteGame();
    } else {
        _refs.mainMenuState.Activate();
    }
}

}  // namespace tenfold
