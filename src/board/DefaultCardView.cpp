#include "board/DefaultCardView.h"

#include <cmath>

namespace tenfold {

void DefaultCardView::ReloadCardFace(const Card* card, bool forceClosed) {
    const bool faceUp = card != nullptr && !forceClosed && card->IsOpened();
    _shownFace.reset();
    if (faceUp) {
        _shownFace.emplace(card->Value(), card->Suit());
    }
    RefreshPicture();
}

void DefaultCardView::ShowFace(const Card& card) {
    _shownFace.emplace(card.Value(), card.Suit());
    RefreshPicture();
}

void DefaultCardView::RefreshPicture() {
    SetPicture(_shownFace ? _skin.Face(_shownFace->first, _shownFace->second) : _skin.Back());
}

void DefaultCardView::SetPicture(const Sprite& sprite) {
    const Vector2 size = Size();
    SetSprite(sprite);
    SetSize(size);
}

void DefaultCardView::SetSortingOrder(int order) {
    _order = order;
    SetDepth(_depth);
}

void DefaultCardView::SetDepth(float z) {
    _depth = z;
    // The engine sorts by layer, then order: the card's sorting order is the layer and the depth orders within it.
    SetSorting(_order, static_cast<int>(std::lround(-z * 100.0f)));
}

}  // namespace tenfold
