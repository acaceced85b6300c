#pragma once

#include <memory>
#include <vector>

#include "board/BoardView.h"
#include "board/CardSkin.h"
#include "board/HintCardView.h"
#include "engine/SpriteRenderer.h"
#include "engine/tween/TweenManager.h"
#include "rules/CardsManager.h"
#include "rules/Move.h"

namespace tenfold {

// The hint on the table: ghost copies of the cards to move glide from their place to the destination on a glowing
// plate, or, for a deal, a ghost card back pulses twice on the stock. Any touch of the cards cancels it.
class HintView {
public:
    struct Refs {
        TweenManager& tweens;
        BoardView& boardView;
        CardsManager& cardsManager;
        CardSkin& skin;
        FloatVariable& cardsOffsetCoefVariable;
        FloatVariable& distanceBetweenOpenedCardsVariable;
        HintEvent& onHintUsedEvent;
        SimpleEvent& onStockClickedEvent;
        SimpleEvent& onUndoClickedEvent;
        SimpleEvent& onHintCanceled;
        BoolVariable& rightHandedModeVariable;
        RoutineRunner& routines;
    };

    // The plate's height under a single card, in world units.
    static constexpr float CardBackgroundHeight = 2.75f;
    static constexpr float PlateWidth = 1.85f;
    static constexpr int MaxGhostCards = 13;
    // Above every card, dragged ones included.
    static constexpr int SortingLayer = 100000;

    explicit HintView(Refs refs);
    HintView(const HintView&) = delete;
    HintView& operator=(const HintView&) = delete;
    ~HintView();

    void ShowHint(const Move& move, bool moveAlreadyCompleted, bool isAutoHint);
    void ShowBoardHint(Vector2 start, Vector2 target, const std::vector<const Card*>& cards);
    void ShowStockHint(Vector2 position);
    void Hide();

    bool IsShowing() const { return _content.ActiveSelf(); }
    Node& MainView() { return _mainView; }
    SpriteRenderer& Plate() { return _plate; }
    const std::vector<HintCardView*>& CardViews() const { return _cardViews; }

private:
    float Step() const;
    void InitializeCards(const std::vector<const Card*>& cards, bool isStockHint);
    void InitializeView(Vector2 position, std::size_t cardCount);

    Refs _refs;
    Node& _mainView;
    Node& _content;
    SpriteRenderer& _plate;
    std::vector<HintCardView*> _cardViews;
    std::shared_ptr<Sequence> _hintSequence;
    std::vector<ScopedSubscription> _subscriptions;
    // Ghosts on show take the new pictures of a changed theme slot as the board's cards do.
    ScopedSubscription _skinSubscription;
};

}  // namespace tenfold
