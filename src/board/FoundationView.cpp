/*
 * Shows the foundation slots up to the highest one in use and piles the foundation cards on them,
 * marking those below the King's value as covered.
 */
#include "board/FoundationView.h"

#include <algorithm>

namespace tenfold {

void FoundationView::ReloadView() {
    // Stays at -1 without cards, which hides every slot; cards in columns 0 and 2 show slots 0 to
    // 2.
    int top = -1;
    for (Card* card : _cardsManager.GetCardsInFoundations(false)) {
        top = std::max(top, card->Column());
    }
    for (int i = 0; i < int(_containers.size()); ++i) {
        _containers[std::size_t(i)]->SetActive(i <= top);
    }
    const int kingValue = _boardSettingsVariable.Value().CountOfCardsInFoundation;
    for (Card* card : _cardsManager.GetCardsInFoundations(false)) {
        CardView* view = CardViewFor(_cardViews, *card);
        if (view == nullptr) {
            continue;
        }
        view->SetCoveredInPile(card->ValueNumber() != kingValue);
        const Vector2 at = ContainerPosition(card->Column());
        // Value 5 in column 2 gets 5 - 2 + 10 = 13.
        view->PlaceInPile(WorldVector{at.x, at.y, float(card->ValueNumber() - card->Column() + 10)});
    }
}

Vector2 FoundationView::ContainerPosition(int columnId) const {
    if (_containers.empty()) {
        return {};
    }
    return _containers[std::size_t(std::clamp(columnId, 0, int(_containers.size()) - 1))]->LocalPosition();
}

}  // namespace tenfold
