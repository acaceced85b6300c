/*
 * Shows the stock's slots at once and places its cards on them a frame later. ReloadView does
 * both, with the later half in a routine that reads the stock when it runs. The constructor makes
 * this object the pointer handler of every slot.
 */
#include "board/StockView.h"

#include <algorithm>

namespace tenfold {

StockView::StockView(Refs refs, std::vector<SpriteRenderer*> containers)
    : _refs(refs), _containersViews(std::move(containers)) {
    for (SpriteRenderer* container : _containersViews) {
        container->FitCollider();
        container->SetPointerHandler(this);
    }
}

void StockView::ReloadView() {
    const int piles = _refs.boardSettingsVariable.Value().CountOfColumnsInStock();
    for (int i = 0; i < int(_containersViews.size()); ++i) {
        SpriteRenderer& container = *_containersViews[std::size_t(i)];
        // With 5 piles and 6 slots, slots 0 to 4 are active and slot 4 alone is white.
        container.SetActive(i < piles);
        // Only the last slot draws its frame; the piles above it hide the others.
        container.SetColor(i + 1 == piles ? Color::White() : Color::Clear());
    }
    // Several reloads within one frame end in a single layout, the last one's.
    _refs.routines.Kill(_pending);
    _pending = _refs.routines.Start(NextFrameThen([this] {
        std::vector<int> lifted;
        for (const auto& [column, card] : _refs.wildCardsMovesData.Value()) {
            if (card) {
                // Cards held in the wild card moves are left where they are.
                lifted.push_back(card->ID());
            }
        }
        for (Card* card : _refs.cardsManager.GetCardsInStock()) {
            if (std::find(lifted.begin(), lifted.end(), card->ID()) != lifted.end()) {
                continue;
            }
            // A column past the last slot shares that slot's position but keeps its own number as
            // depth.
            const int pile = std::clamp(card->Column(), 0, int(_containersViews.size()) - 1);
            const Vector2 at = _containersViews[std::size_t(pile)]->LocalPosition();
            if (CardView* view = CardViewFor(_refs.cardViews, *card)) {
                view->PlaceInPile(WorldVector{at.x, at.y, float(card->Column())});
            }
        }
    }));
}

}  // namespace tenfold
