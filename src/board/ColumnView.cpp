#include "board/ColumnView.h"

#include <algorithm>

namespace tenfold {

ColumnView::ColumnView(Refs refs, int columnId, SpriteRenderer& placeholder)
    : _refs(refs),
      _columnId(columnId),
      _placeholder(placeholder),
      _coefSubscription(refs.cardsOffsetCoefVariable.Subscribe([this] { ReloadView(); })) {}

void ColumnView::ReloadView() {
    std::vector<int> lifted;
    for (const auto& [column, card] : _refs.wildCardsMovesData.Value()) {
        if (card) {
            lifted.push_back(card->ID());
        }
    }
    const Vector2 origin = ContentPosition();
    const float coef = _refs.cardsOffsetCoefVariable.Value();
    float offset = 0.0f;
    for (const CardPtr& card : ColumnCards()) {
        if (std::find(lifted.begin(), lifted.end(), card->ID()) != lifted.end()) {
            continue;
        }
        if (CardView* view = CardViewFor(_refs.cardViews, *card)) {
            view->PlaceInPile(WorldVector{origin.x, origin.y - offset, 0.0f});
        }
        const float step = card->IsOpened() ? _refs.distanceBetweenOpenedCardsVariable.Value()
                                            : _refs.distanceBetweenClosedCardsVariable.Value();
        const float factor = _collapsed && !(card->IsOpened() && card->IsInteractable()) ? CollapsedFactor : 1.0f;
        offset += factor * step * coef;
    }
}

void ColumnView::SwitchCollapsed() {
    _collapsed = !_collapsed;
    ReloadView();
}

void ColumnView::OnGameInitialized() { _collapsed = false; }

float ColumnView::GetTotalOffsetValue() const {
    const auto& cards = ColumnCards();
    float total = 0.0f;
    for (std::size_t i = 0; i + 1 < cards.size(); ++i) {
        total += cards[i]->IsOpened() ? _refs.distanceBetweenOpenedCardsVariable.Value()
                                      : _refs.distanceBetweenClosedCardsVariable.Value();
    }
    return total;
}

}  // namespace tenfold
