#include "rules/HeadlessBoardReloader.h"

namespace tenfold {

HeadlessBoardReloader::HeadlessBoardReloader(CardsManager& cardsManager, MoveEvent& onMoveCompletedEvent)
    : _cardsManager(cardsManager),
      _subscription(onMoveCompletedEvent.Subscribe([this](const Move& move) { OnMoveCompleted(move); })) {}

void HeadlessBoardReloader::ReloadAllColumns() {
    for (int column = 0; column < _cardsManager.CountOfBoardColumns(); ++column) {
        _cardsManager.ReloadColumn(column);
    }
}

void HeadlessBoardReloader::OnMoveCompleted(const Move& move) {
    const bool toFoundation = move.ToLocation() == CardLocation::Foundation;
    if (move.IsMagicWandUsed() && toFoundation) {
        // The wand's flight reloads the board once, when its Ace has landed.
        const Card* card = _cardsManager.GetCardWithId(move.CardIds().front());
        if (card != nullptr && card->Value() == CardValue::Ace) {
            ReloadAllColumns();
        }
        return;
    }
    if (move.IsMagicWandUsed() && move.IsUndo) {
        // The wand's cards come back from the foundation with the pick-up rule of their columns to be restored.
        ReloadAllColumns();
        return;
    }
    if (move.IsWildCardsUsed() || move.FromLocation() == CardLocation::Stock ||
        move.ToLocation() == CardLocation::Stock) {
        ReloadAllColumns();
    }
    if (move.FromLocation() == CardLocation::Board && !toFoundation) {
        _cardsManager.ReloadColumn(move.FromColumnId());
        _cardsManager.ReloadColumn(move.ToColumnId());
    }
    if (toFoundation) {
        // The board view reloads these two ids once the run has landed; the second is the foundation's number.
        _cardsManager.ReloadColumn(move.FromColumnId());
        _cardsManager.ReloadColumn(move.ToColumnId());
    }
}

}  // namespace tenfold
