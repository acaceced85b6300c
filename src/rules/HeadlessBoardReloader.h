#pragma once

#include "framework/Event.h"
#include "rules/CardsManager.h"
#include "rules/Move.h"

namespace tenfold {

// Play without a board view (tools, tests, benchmarks): reloads the columns after each completed move exactly as
// the board view does, so face-down cards turn up and the pick-up rule holds as on screen.
class HeadlessBoardReloader {
public:
    HeadlessBoardReloader(CardsManager& cardsManager, MoveEvent& onMoveCompletedEvent);
    HeadlessBoardReloader(const HeadlessBoardReloader&) = delete;
    HeadlessBoardReloader& operator=(const HeadlessBoardReloader&) = delete;

    // What the board does once a deal or a restore has laid out the cards.
    void ReloadAllColumns();
    void OnMoveCompleted(const Move& move);

private:
    CardsManager& _cardsManager;
    ScopedSubscription _subscription;
};

}  // namespace tenfold
