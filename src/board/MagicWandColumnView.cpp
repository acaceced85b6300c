/*
 * Lays out the wand's run one card per call, carrying the offset between calls, so steps must come
 * in order from 0.
 */
#include "board/MagicWandColumnView.h"

namespace tenfold {

void MagicWandColumnView::ReloadView(int id, int step) {
    if (step == 0) {
        _offset = 0.0f;
    }
    const auto& cards = _refs.cardsManager.GetCardsInFoundationColumn(id);
    if (step < 0 || step >= int(cards.size())) {
        return;
    }
    const Card& card = *cards[std::size_t(step)];
    if (CardView* view = CardViewFor(_refs.cardViews, card)) {
        view->PlaceInPile(WorldVector{_position.x, _position.y - _offset, Depth});
    }
    const float spacing = card.IsOpened() ? _refs.distanceBetweenOpenedCardsVariable.Value()
                                          : _refs.distanceBetweenClosedCardsVariable.Value();
    // Added even when the card has no view, so later cards keep their places.
    _offset += spacing * _refs.cardsOffsetCoefVariable.Value();
}

}  // namespace tenfold
