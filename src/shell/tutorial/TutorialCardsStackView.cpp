/*
 * Keeps the order of the card views in one stack and turns it into positions, brightness and
 * follow-up effects. Initialize fills the stack, then RemoveCards on one stack and AddCards on
 * another carry out a move. Columns spread their cards downwards, while the stock and the
 * foundation pile them on one point. Cards that arrive have the brightness of the stack worked out
 * again, or, on a foundation, show points and a flash. The views are only pointed to, so they must
 * outlive the stack's use of them.
 */
#include "shell/tutorial/TutorialCardsStackView.h"

namespace tenfold {

TutorialCardsStackView::TutorialCardsStackView(const Refs& refs, CardLocation location, Vector2 position,
                                               float cardHeight)
    : _refs(refs), _location(location), _position(position), _cardHeight(cardHeight) {
    if (_refs.foundationHighlight) {
        _refs.foundationHighlight->SetAlpha(0.0f);
    }
}

// Waiting actions hold this stack, so they are cancelled before it goes.
TutorialCardsStackView::~TutorialCardsStackView() { StopAnimations(); }

void TutorialCardsStackView::Initialize(const TutorialSlideData::CardsStack& stackData,
                                        std::vector<TutorialCardView*> cardViews) {
    _cards = std::move(cardViews);
    // Views and data are paired by index, and the shorter list sets how many are filled in and
    // shown.
    for (std::size_t i = 0; i < _cards.size() && i < stackData.Cards.size(); ++i) {
        _cards[i]->SetCardData(stackData.Cards[i]);
        _cards[i]->Show(_position);
    }
    // Without animation each card arrives at once, which also works out the brightness anew, so
    // the slide's own IsInteractable values give way to the stack's rule.
    ReloadCardsPositions(false, _cards);
}

void TutorialCardsStackView::AddCards(const std::vector<TutorialCardView*>& cardViews) {
    _cards.insert(_cards.end(), cardViews.begin(), cardViews.end());
    if (_location == CardLocation::Foundation) {
        for (TutorialCardView* view : cardViews) {
            MoveCardToFoundation(*view);
        }
        return;
    }
    ReloadCardsPositions(true, cardViews);
}

void TutorialCardsStackView::RemoveCards(int index) {
    if (index < 0 || index >= static_cast<int>(_cards.size())) {
        return;
    }
    _cards.erase(_cards.begin() + index, _cards.end());
    // The cards leave the list at once, but the card they uncovered brightens and turns only after
    // one move's duration, when the moving cards have had time to get clear of it.
    Later(MoveDuration(), [this] {
        ReloadCardsInteractable();
        ReloadCardsOpened();
    });
}

void TutorialCardsStackView::ReloadCardsPositions(bool animate, const std::vector<TutorialCardView*>& cardViews) {
    if (_cards.empty()) {
        return;
    }
    const bool column = _location == CardLocation::Board;
    const float duration = !animate ? 0.0f
                           : _location == CardLocation::Foundation
                               ? _refs.boardSettingsVariable.Value().MoveToFoundationDuration
                               : MoveDuration();
    // The count already includes cards just added: 12 cards are spaced by 46, 13 by 40.
    const float openedOffset = OpenedCardOffset();
    Vector2 position = _position;
    for (TutorialCardView* view : _cards) {
        view->MoveTo(position, duration, [this] { ReloadCardsInteractable(); });
        if (column) {
            // The gap depends on the card above it: from a top of 238, two face-down cards and a
            // face-up one lie at 238, 218 and 198, and the next card at 152.
            position.y -= view->CardData().IsOpened ? openedOffset : ClosedCardOffset;
        }
    }
    if (column) {
        for (TutorialCardView* view : cardViews) {
            // Going through the cards in stack order leaves the last one drawn on top.
            view->BringToFront();
        }
    }
}

void TutorialCardsStackView::MoveCardToFoundation(TutorialCardView& cardView) {
    cardView.BringToFront();
    const float duration = _refs.boardSettingsVariable.Value().MoveToFoundationDuration;
    cardView.MoveTo(_position, duration, [this, &cardView] {
        // The other cards of a run vanish after the delay, and the King stays as the picture of
        // the finished run.
        if (cardView.CardData().Value != CardValue::King) {
            Later(_refs.boardSettingsVariable.Value().MoveToFoundationDelay, [&cardView] { cardView.Hide(); });
        }
        _refs.scoreLabels.Show(_refs.cardCompleteScore(), CentreOf(cardView));
        LightUp();
    });
}

void TutorialCardsStackView::ReloadCardsInteractable() {
    bool interactable = true;
    const TutorialCardView* below = nullptr;
    // Goes from the last card up, and once the run breaks every card above is dimmed too. With 9
    // and 8 of spades over 7 and 6 of hearts, the 6 and 7 stay bright, the 8 fails on suit, and
    // the 9 is dimmed although it fits the 8.
    for (auto it = _cards.rbegin(); it != _cards.rend(); ++it) {
        TutorialCardView& view = **it;
        if (below) {
            const auto& card = view.CardData();
            const auto& next = below->CardData();
            interactable = interactable && card.IsOpened && card.Suit == next.Suit &&
                           static_cast<int>(card.Value) == static_cast<int>(next.Value) + 1;
        }
        view.SetInteractable(interactable);
        below = &view;
    }
}

void TutorialCardsStackView::ReloadCardsOpened() {
    TutorialCardView* last = GetLastCard();
    // Only a column turns its uncovered card; the stock's cards stay face down until they are dealt.
    if (_location != CardLocation::Board || !last || last->IsOpened()) {
        return;
    }
    last->Flip(true, [this, last] {
        last->SetInteractable(true);
        _refs.scoreLabels.Show(_refs.cardRevealScore(), CentreOf(*last));
    });
}

TutorialCardView* TutorialCardsStackView::GetCard(int index) const {
    if (index < 0 || index >= static_cast<int>(_cards.size())) {
        return nullptr;
    }
    return _cards[static_cast<std::size_t>(index)];
}

// Gives a copy of the pointers, so a run taken here is still whole after RemoveCards drops it from
// the stack.
std::vector<TutorialCardView*> TutorialCardsStackView::GetCards(int startIndex) const {
    if (startIndex < 0 || startIndex >= static_cast<int>(_cards.size())) {
        return {};
    }
    return {_cards.begin() + startIndex, _cards.end()};
}

void TutorialCardsStackView::StopAnimations() {
    for (RoutineHandle handle : _pending) {
        _refs.routines.Kill(handle);
    }
    _pending.clear();
    if (_refs.foundationHighlight) {
        _refs.tweens.Kill(_refs.foundationHighlight);
        _refs.foundationHighlight->SetAlpha(0.0f);
    }
}

Vector2 TutorialCardsStackView::CentreOf(const TutorialCardView& cardView) const {
    // A card is anchored by its top edge, so a card 186 high has its centre 93 below its position.
    return cardView.RectTransform().AnchoredPosition() - Vector2{0.0f, _cardHeight * 0.5f};
}

void TutorialCardsStackView::LightUp() {
    Image* glow = _refs.foundationHighlight;
    if (!glow) {
        return;
    }
    // A card landing during the last flash starts it again at full strength, with no older fade
    // pulling it down.
    _refs.tweens.Kill(glow);
    glow->SetAlpha(1.0f);
    _refs.tweens.Fade(*glow, 0.0f, HighlightDuration)->SetEase(Ease::Linear);
}

void TutorialCardsStackView::Later(float seconds, std::function<void()> action) {
    // Handles of actions already done are dropped here, so the list does not grow as the slide
    // repeats.
    std::erase_if(_pending, [this](RoutineHandle handle) { return !_refs.routines.IsRunning(handle); });
    _pending.push_back(_refs.routines.CallAfter(seconds, std::move(action)));
}

}  // namespace tenfold

