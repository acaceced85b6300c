#pragma once

#include <vector>

#include "board/CardView.h"
#include "engine/SpriteRenderer.h"
#include "rules/BoardSettings.h"
#include "rules/CardsManager.h"

namespace tenfold {

// The eight slots completed runs rest in; only each run's King shows.
class FoundationView {
public:
    FoundationView(CardsManager& cardsManager, const BoardSettingsVariable& boardSettingsVariable,
                   std::vector<SpriteRenderer*> containers, const std::vector<CardView*>& cardViews)
        : _cardsManager(cardsManager),
          _boardSettingsVariable(boardSettingsVariable),
          _containers(std::move(containers)),
          _cardViews(cardViews) {}

    void ReloadView();
    // In the table's space, where card positions live.
    Vector2 ContainerPosition(int columnId) const;

private:
    CardsManager& _cardsManager;
    const BoardSettingsVariable& _boardSettingsVariable;
    std::vector<SpriteRenderer*> _containers;
    const std::vector<CardView*>& _cardViews;
};

}  // namespace tenfold
