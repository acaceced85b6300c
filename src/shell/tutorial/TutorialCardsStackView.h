#pragma once

#include <functional>
#include <vector>

#include "engine/Image.h"
#include "engine/RoutineRunner.h"
#include "shell/tutorial/TutorialCardView.h"
#include "shell/tutorial/TutorialScoreLabels.h"

namespace tenfold {

// One stack of the rules' small board: a column, the stock or the foundation, at its point of the board. It lays
// out the card views it is given, first at the top, and marks which of them could be moved.
class TutorialCardsStackView {
public:
    struct Refs {
        TweenManager& tweens;
        RoutineRunner& routines;
        const BoardSettingsVariable& boardSettingsVariable;
        TutorialScoreLabels& scoreLabels;
        // The points a card earns when it is uncovered, and each card of a run that reaches the foundation.
        std::function<int()> cardRevealScore;
        std::function<int()> cardCompleteScore;
        // The flash over a foundation as a card lands; none for the other stacks.
        Image* foundationHighlight = nullptr;
    };

    // Spacing below a face-up card, closer once the stack holds a whole run, and below a face-down one.
    static constexpr float OpenedCardOffsetShort = 46.0f;
    static constexpr float OpenedCardOffsetLong = 40.0f;
    static constexpr int LongStackCards = 13;
    static constexpr float ClosedCardOffset = 20.0f;
    static constexpr float HighlightDuration = 0.3f;

    TutorialCardsStackView(const Refs& refs, CardLocation location, Vector2 position, float cardHeight);
    TutorialCardsStackView(const TutorialCardsStackView&) = delete;
    TutorialCardsStackView& operator=(const TutorialCardsStackView&) = delete;
    ~TutorialCardsStackView();

    void Initialize(const TutorialSlideData::CardsStack& stackData, std::vector<TutorialCardView*> cardViews);
    void AddCards(const std::vector<TutorialCardView*>& cardViews);
    void RemoveCards(int index);
    void ReloadCardsPositions(bool animate, const std::vector<TutorialCardView*>& cardViews);
    void MoveCardToFoundation(TutorialCardView& cardView);
    void ReloadCardsInteractable();
    // Turns a column's uncovered last card face up, which earns it the reveal points.
    void ReloadCardsOpened();

    TutorialCardView* GetCard(int index) const;
    std::vector<TutorialCardView*> GetCards(int startIndex) const;
    TutorialCardView* GetLastCard() const { return _cards.empty() ? nullptr : _cards.back(); }
    bool HasCards() const { return !_cards.empty(); }
    const std::vector<TutorialCardView*>& Cards() const { return _cards; }
    Vector2 GetStartAnchoredPosition() const { return _position; }
    CardLocation Location() const { return _location; }
    void StopAnimations();

    float OpenedCardOffset() const {
        return _cards.size() < LongStackCards ? OpenedCardOffsetShort : OpenedCardOffsetLong;
    }
    float MoveDuration() const { return _refs.boardSettingsVariable.Value().MoveDuration * 2.0f; }

private:
    Vector2 CentreOf(const TutorialCardView& cardView) const;
    void LightUp();
    void Later(float seconds, std::function<void()> action);

    Refs _refs;
    CardLocation _location;
    Vector2 _position;
    float _cardHeight;
    std::vector<TutorialCardView*> _cards;
    // What waits to happen to this stack's cards; stopped with its animations.
    std::vector<RoutineHandle> _pending;
};

}  // namespace tenfold
