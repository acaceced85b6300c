#pragma once

#include "flow/GameManager.h"
#include "rules/MovesManager.h"
#include "services/ButtonElement.h"
#include "services/IInterstitialAds.h"
#include "services/UISystem.h"

namespace tenfold {

// Gives up the game in play: after the advert of its placement, a journey level ends and is judged at once, and
// any other game is left for the main menu, from where the next one starts without asking again.
class UIButton_EndGame : public ButtonElement {
public:
    struct Refs {
        Button& button;
        GameManager& gameManager;
        MovesManager& movesManager;
        UISystem& uiSystem;
        UIStateBase& mainMenuState;
        IInterstitialAds& ads;
    };

    static constexpr const char* Placement = "end_game_clicked";

    explicit UIButton_EndGame(Refs refs) : ButtonElement(refs.button), _refs(refs) {}

    void OnButtonClick() override;

private:
    void EndGame();

    Refs _refs;
};

}  // namespace tenfold
