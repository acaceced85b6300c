/*
 * Puts a used hint into words and fades the text box in, holds it and fades it out. The hint event
 * picks a localized sentence from the move's source and destination, while a card drag or a
 * completed move hides the box at once. The fades are started on the box and killed through it, so
 * a new hint or a hide first clears what is still running.
 */
#include "board/hints/HintBoxView.h"

#include <algorithm>
#include <cctype>

#include "services/ColorExtensions.h"

namespace tenfold {

HintBoxView::HintBoxView(Refs refs) : _refs(refs) {
    _refs.box.EnsureGroup().alpha = 0.0f;
    _subscriptions.push_back(_refs.cardDragStartedEvent.Subscribe([this](Card&) { HideImmediately(); }));
    _subscriptions.push_back(_refs.moveCompletedEvent.Subscribe([this](const Move&) { HideImmediately(); }));
    _subscriptions.push_back(_refs.hintUsedEvent.Subscribe(
        [this](const Move& move, bool completed, bool isAuto) { OnHintUsed(move, completed, isAuto); }));
}

// Subscriptions go first so that no event can start another fade after the kill; the handlers and
// the fade's completion callback all capture this object.
HintBoxView::~HintBoxView() {
    _subscriptions.clear();
    _refs.tweens.Kill(&_refs.box);
}

std::string HintBoxView::GetCardValueString(const Card& card) {
    switch (card.Value()) {
        case CardValue::Ace:
            return "Ace";
        case CardValue::Jack:
            return "Jack";
        case CardValue::Queen:
            return "Queen";
        case CardValue::King:
            return "King";
        default:
            return std::to_string(card.ValueNumber());
    }
}

std::string HintBoxView::CardNameKey(const Card& card) {
    std::string name = GetCardValueString(card);
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return "card_" + name;
}

std::string HintBoxView::CardName(const Card& card) const {
    // The Ace and the court cards are named in the player's language; the other values are their digits.
    const bool named = card.Value() == CardValue::Ace || card.ValueNumber() > 10;
    const std::string value = named ? _refs.localizationSystem.Localize(CardNameKey(card)) : GetCardValueString(card);
    return "<color=" + ColorExtensions::ToRGBHex(CardValueColor) + ">" + value + "</color>";
}

void HintBoxView::OnHintUsed(const Move& move, bool moveAlreadyCompleted, bool) {
    if (moveAlreadyCompleted || move.CardIds().empty()) {
        return;
    }
    // A move of several cards is named by its first card alone.
    const Card* card = _refs.cardsManager.GetCardWithId(move.CardIds().front());
    if (!card) {
        return;
    }
    std::string text;
    if (move.FromLocation() == CardLocation::Stock) {
        text = _refs.localizationSystem.Localize("hint_draw");
    } else {
        // The last card of the destination column is the one being covered: a 7 moved onto a
        // column ending in an 8 passes "7" and "8", each in its colour tag. An empty column has no
        // such card, so it gets its own sentence.
        const auto& destination = _refs.cardsManager.GetCardsInColumn(move.ToColumnId());
        if (destination.empty()) {
            text = _refs.localizationSystem.Localize("hint_move_on_empty_column", TextCase::AsIs, {CardName(*card)});
        } else {
            text = _refs.localizationSystem.Localize("hint_move_on_top", TextCase::AsIs,
                                                     {CardName(*card), CardName(*destination.back())});
        }
    }
    _refs.textView.SetText(text);
    // Without this, the delayed fade-out of an earlier hint could hide the new text too soon.
    _refs.tweens.Kill(&_refs.box);
    // The fade-out is queued only once the fade-in completes, so a full showing lasts 0.2 + 0.8 +
    // 0.2 = 1.2.
    _refs.tweens.Fade(_refs.box, 1.0f, FadeInDuration)->OnComplete([this] {
        _refs.tweens.Fade(_refs.box, 0.0f, FadeOutDuration)->SetDelay(ShowDuration);
    });
}

void HintBoxView::HideImmediately() {
    _refs.tweens.Kill(&_refs.box);
    _refs.box.EnsureGroup().alpha = 0.0f;
}

float HintBoxView::Alpha() const {
    const CanvasGroup* group = _refs.box.Group();
    return group ? group->alpha : 1.0f;
}

}  // namespace tenfold
