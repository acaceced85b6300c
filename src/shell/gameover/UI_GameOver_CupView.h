#pragma once

#include "engine/Node.h"
#include "rules/IDailyChallengeState.h"
#include "services/UIBehaviour_Component.h"

namespace tenfold {

// The cup over the game-over panel: the regular one, or the daily challenge's while one is played.
class UI_GameOver_CupView : public UIBehaviour_Component {
public:
    UI_GameOver_CupView(UIBehaviour& owner, Node& regularModeView, Node& challengeModeView,
                        const IDailyChallengeState& dailyChallengesManager)
        : UIBehaviour_Component(owner),
          _regularModeView(regularModeView),
          _challengeModeView(challengeModeView),
          _dailyChallengesManager(dailyChallengesManager) {}

    void Activated() override {
        const bool challenge = _dailyChallengesManager.IsActive();
        _regularModeView.SetActive(!challenge);
        _challengeModeView.SetActive(challenge);
    }

private:
    Node& _regularModeView;
    Node& _challengeModeView;
    const IDailyChallengeState& _dailyChallengesManager;
};

}  // namespace tenfold
