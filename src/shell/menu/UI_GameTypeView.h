#pragma once

#include <vector>

#include "engine/UINode.h"
#include "framework/Events.h"
#include "rules/IDailyChallengeState.h"
#include "services/UIBehaviour_Component.h"

namespace tenfold {

// Says which kind of game is in play: the daily challenge's view while one is played, the regular game's otherwise.
// The hidden one is see-through and takes no taps.
class UI_GameTypeView : public UIBehaviour_Component {
public:
    struct Refs {
        UIBehaviour& owner;
        UINode& regularGameView;
        UINode& challengeGameView;
        const IDailyChallengeState& dailyChallengesManager;
        SimpleEvent& onNewGameStartedEvent;
        SimpleEvent& onNewChallengeStartedEvent;
    };

    explicit UI_GameTypeView(const Refs& refs) : UIBehaviour_Component(refs.owner), _refs(refs) {}

    void Activated() override;
    void Deactivated() override { _subscriptions.clear(); }
    void Refresh();

private:
    static void Show(UINode& view, bool shown);

    Refs _refs;
    std::vector<ScopedSubscription> _subscriptions;
};

}  // namespace tenfold
