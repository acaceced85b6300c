#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "board/BoardView.h"
#include "board/hints/UI_HintHandView.h"
#include "engine/Scene.h"
#include "rules/CardsManager.h"
#include "rules/HintsManager.h"
#include "rules/IInputLock.h"
#include "services/UISystem.h"

namespace tenfold {

// In the player's first games the pointing hand shows on the board that cards are dragged: a while after the last
// action it presses a card that can move and drags it. It keeps away behind popups and while the input is locked,
// steps aside as soon as the player touches a card, and comes back after the next move.
class BoardHandDemonstration {
public:
    struct Refs {
        UINode& layer;
        RoutineRunner& routines;
        TweenManager& tweens;
        Sprite handSprite;
        UI_HintHandView::Settings settings;
        UISystem& uiSystem;
        const UIStateBase& mainState;
        const Scene& scene;
        BoardView& boardView;
        CardsManager& cardsManager;
        HintsManager& hintsManager;
        const IInputLock& inputsHandler;
        MoveEvent& onMoveCompletedEvent;
        SimpleEvent& onCardsDealCompletedEvent;
    };

    explicit BoardHandDemonstration(const Refs& refs);
    BoardHandDemonstration(const BoardHandDemonstration&) = delete;
    BoardHandDemonstration& operator=(const BoardHandDemonstration&) = delete;
    ~BoardHandDemonstration();

    void OnEnable();
    void OnDisable();

    UI_HintHandView& Hand() const { return *_hand; }
    // The card the hand would press now, if any.
    const Card* TargetCard() const;

private:
    bool OnBoard() const { return _refs.uiSystem.CurrentState() == &_refs.mainState; }
    void Restart();
    // At the start of each round: over the card to press, or away when there is nothing to show.
    void Aim();

    Refs _refs;
    std::unique_ptr<UI_HintHandView> _hand;
    bool _enabled = false;
    std::vector<ScopedSubscription> _subscriptions;
};

}  // namespace tenfold
