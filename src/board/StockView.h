#pragma once

#include <vector>

#include "board/CardView.h"
#include "engine/RoutineRunner.h"
#include "engine/SpriteRenderer.h"
#include "framework/Events.h"
#include "rules/BoardSettings.h"
#include "rules/CardsManager.h"
#include "rules/DictionaryVariable_IntCard.h"

namespace tenfold {

// The stock's piles, one container each, slightly fanned; a tap deals the next ten cards.
class StockView : private PointerHandler {
public:
    struct Refs {
        CardsManager& cardsManager;
        DictionaryVariable_IntCard& wildCardsMovesData;
        const BoardSettingsVariable& boardSettingsVariable;
        SimpleEvent& onStockClickedEvent;
        RoutineRunner& routines;
        // The board's card views, by card id.
        const std::vector<CardView*>& cardViews;
    };

    StockView(Refs refs, std::vector<SpriteRenderer*> containers);

    void ReloadView();
    // Its cards take their places on the frame after a reload.
    bool IsLayingOut() const { return _refs.routines.IsRunning(_pending); }
    SpriteRenderer& GetLatestContainer() const { return *_containersViews.back(); }
    void Click() { _refs.onStockClickedEvent.Invoke(); }

private:
    bool OnPointerDown(const PointerEvent&) override { return true; }
    void OnPointerClick(const PointerEvent&) override { Click(); }

    Refs _refs;
    std::vector<SpriteRenderer*> _containersViews;
    RoutineHandle _pending;
};

}  // namespace tenfold
