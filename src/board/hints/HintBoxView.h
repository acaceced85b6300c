#pragma once

#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/Text.h"
#include "engine/tween/TweenManager.h"
#include "rules/Card.h"
#include "rules/CardsManager.h"
#include "rules/Move.h"
#include "services/LocalizationSystem.h"

namespace tenfold {

// The text box that says a hint in words ("Move the 7 onto the 8"), shown for a moment after each hint.
class HintBoxView {
public:
    struct Refs {
        Node& box;
        Text& textView;
        TweenManager& tweens;
        CardsManager& cardsManager;
        LocalizationSystem& localizationSystem;
        CardEvent& cardDragStartedEvent;
        MoveEvent& moveCompletedEvent;
        HintEvent& hintUsedEvent;
    };

    static constexpr float FadeInDuration = 0.2f;
    static constexpr float ShowDuration = 0.8f;
    static constexpr float FadeOutDuration = 0.2f;
    // The colour of card names in the text.
    static constexpr Color CardValueColor{1.0f, 0.82f, 0.27f, 1.0f};

    explicit HintBoxView(Refs refs);
    HintBoxView(const HintBoxView&) = delete;
    HintBoxView& operator=(const HintBoxView&) = delete;
    ~HintBoxView();

    void OnHintUsed(const Move& move, bool moveAlreadyCompleted, bool isAutoHint);
    void HideImmediately();

    // The digits for 2 to 10, the name for an Ace and the court cards; suits are never named.
    static std::string GetCardValueString(const Card& card);
    float Alpha() const;

private:
    std::string CardName(const Card& card) const;
    // "card_ace", "card_jack", "card_queen", "card_king": the key of a named value's word.
    static std::string CardNameKey(const Card& card);

    Refs _refs;
    std::vector<ScopedSubscription> _subscriptions;
};

}  // namespace tenfold
