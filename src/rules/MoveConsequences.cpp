#include "rules/MoveConsequences.h"

#include "rules/CardsManager.h"

namespace tenfold {
namespace {

// The card just above the moved ones, when the move uncovered it and it is now the last of its column.
int RevealedCard(const Move& move, const CardsManager& cards) {
    if (move.IsUndo || move.IsMagicWandUsed() || !move.ShouldOpenCard() ||
        move.FromLocation() != CardLocation::Board) {
        return -1;
    }
    const auto& source = cards.GetCardsInColumn(move.FromColumnId());
    return source.empty() ? -1 : source.back()->ID();
}

}  // namespace

MoveConsequences DecideMoveConsequences(const Move& move, const CardsManager& cards) {
    MoveConsequences consequences;
    const bool toFoundation = move.ToLocation() == CardLocation::Foundation;
    if (move.IsMagicWandUsed() && toFoundation) {
        // The wand's run flies home as one; the board is refreshed once its Ace has landed.
        const Card* card = cards.GetCardWithId(move.CardIds().front());
        consequences.goesToFoundation = true;
        consequences.foundation = move.ToColumnId();
        if (card != nullptr && card->Value() == CardValue::Ace) {
            consequences.refreshOnLanding = ColumnRefresh::Every;
        }
        return consequences;
    }
    if (move.IsMagicWandUsed() && move.IsUndo) {
        // The wand's cards come back to their old places, under face-up cards too: every column's pick-up rule
        // is set again.
        consequences.refresh = ColumnRefresh::Every;
        return consequences;
    }
    if (move.IsWildCardsUsed() || move.FromLocation() == CardLocation::Stock ||
        move.ToLocation() == CardLocation::Stock) {
        consequences.refresh = ColumnRefresh::Every;
    }
    if (move.FromLocation() == CardLocation::Board && !toFoundation) {
        if (consequences.refresh == ColumnRefresh::None) {
            consequences.refresh = ColumnRefresh::FromAndTo;
        }
        consequences.revealedCardId = RevealedCard(move, cards);
    }
    if (toFoundation) {
        // The columns refreshed on landing are the run's own and the one numbered as its foundation, as the
        // board has always done.
        consequences.goesToFoundation = true;
        consequences.foundation = move.ToColumnId();
        consequences.refreshOnLanding = ColumnRefresh::FromAndTo;
        consequences.revealedCardId = RevealedCard(move, cards);
    }
    return consequences;
}

}  // namespace tenfold
