#pragma once

#include <functional>
#include <vector>

#include "board/BoardViewReference.h"
#include "board/CardSkin.h"
#include "board/DefaultCardView.h"
#include "board/IBoardSounds.h"
#include "board/ICardInteractions.h"
#include "board/SwitchableHandModeView.h"
#include "engine/Camera.h"
#include "engine/PointerEvent.h"
#include "engine/RoutineRunner.h"
#include "engine/Scene.h"
#include "engine/tween/TweenManager.h"
#include "framework/Events.h"
#include "rules/BoardSettings.h"
#include "rules/Card.h"
#include "rules/IGameSimulation.h"
#include "rules/Move.h"

namespace tenfold {

// One card on the table: draws its card, flies, flips, pops and wobbles when the card's model says so, and turns a
// press, drag and release on it into the board's card events. Bound to a card id at every deal; never re-created.
class CardView : public DefaultCardView, private PointerHandler {
public:
    struct Refs {
        TweenManager& tweens;
        RoutineRunner& routines;
        const CardSkin& skin;
        const BoardSettingsVariable& boardSettingsVariable;
        const IGameSimulation& gameResultSimulator;
        const ICardInteractions& inputsHandler;
        CardEvent& onCardClick;
        CardEvent& onCardDragStarted;
        CardEvent& onCardDrag;
        CardEvent& onCardDrop;
        // A card turned up by play (not lifted by the wild cards) has finished its flip.
        CardEvent& onCardUncovered;
        // Where cards wait before their first flight: the stock's last container.
        const WorldVector& startCardsPosition;
        // A tap on a board card that cannot move folds its column; a tap on a stock card deals.
        const BoardViewReference& boardViewReference;
        BoolVariable& rightHandedModeVariable;
        // Measures the drag threshold in the screen's own units.
        const Camera& camera;
        // A card sent out by a stock deal slides off with a sound.
        IBoardSounds& sounds;
        // Carries the card to a win animation's anchor in the UI, keeping its place on screen.
        const Scene& scene;
        // The win animation is over, whichever played: every card view goes home.
        SimpleEvent& onWinAnimationCompletedEvent;
    };

    CardView(Refs refs, std::string name);
    ~CardView() override;

    void Initialize(Card& card);
    Card* CardData() const { return _cardData; }
    int CardId() const { return _cardData ? _cardData->ID() : -1; }
    // Mirrored in x for the left hand, so that inside the mirrored board the card reads the right way round.
    Vector2 DefaultScale() const;

    void Reset();
    void ReloadCardSprite();
    void SetVisible(bool state);
    void Hide();
    void SetAnimatable();
    void SetColor();
    // Carried by a flight now; a card dealt from the stock counts until it has settled in its column.
    bool IsMoving() const { return _isMoving; }
    bool IsDealtCardInFlight() const;

    void SetOpened();
    // Where its pile holds the card: deeper cards sit behind shallower ones along the forward axis.
    void PlaceInPile(WorldVector spot);
    const WorldVector& PilePosition() const { return _pilePosition; }
    // Under the King of its run in a foundation slot: not drawn once it has landed there.
    void SetCoveredInPile(bool covered) { _coveredInPile = covered; }
    void SetPosition(const WorldVector& target);
    void SetScale(const WorldVector& scale);
    void Wobble();
    void AnimateForFoundation(std::function<void()> onComplete);
    // The pulse of a card that met a goal: wide, then tall, then back; `onComplete` as it starts to settle.
    void AnimateJourneyGoalCompleted(std::function<void()> onComplete);
    bool IsAnimating() const;
    // A held card stops where the finger has it.
    void StopFlight();

    void OnMoveCompleted(const Move& move);

    // Sends the card to a win animation's anchor: shown face up and white at once, drawn at `order` among the
    // flying cards, then after `delay` carried by the anchor (the card with `id` 0 plays the move sound). Its model's
    // moves no longer animate it until the animation is over.
    void ProcessAnimation(int order, int id, float delay, Node& anchor);
    // The win animation is over: back on the table from the anchor, hidden, until the next deal binds it again.
    void StopWinAnimation();
    // The view's parent on the table, which a win animation gives back.
    Node* DefaultParent() const { return _defaultParent; }

    // The pointer's last window position while this card is held.
    Vector2 PointerPosition() const { return _pointerPosition; }

    // How far a held pointer moves, in viewport units (0 to 1 across and up the screen), before it drags.
    static constexpr float DragThreshold = 0.005f;
    static constexpr float GoalPulseSquash = 1.1f;
    static constexpr float GoalPulseStretch = 0.9f;
    static constexpr float GoalPulseStepDuration = 0.3f;
    // Asks SetScale for the default scale.
    static constexpr float DefaultScaleRequest = -2147483648.0f;
    // Gathering on a win animation's anchor: the flight there and the shrink on the way.
    static constexpr float WinGatherDuration = 0.3f;
    static constexpr float WinGatherScale = 0.8f;

private:
    void Flip(std::function<void()> onMidPoint, std::function<void()> onComplete);
    // Where the card came from in its last move, as its flights and flips see it: a dealt card that has landed
    // no longer comes from the stock.
    CardLocation PreviousLocation() const;
    bool IsShown() const { return _cardData->IsVisible() && !_coveredInPile; }
    void Bind();
    void Unbind();
    bool Simulating() const { return _refs.gameResultSimulator.SimulationInProgress(); }
    bool CanTouch() const;
    // Settles the scale tweens, which would put back the old mirror when they end.
    void CompleteScaleTweens();
    void KillTweens();
    void GatherOnAnchor(int order, int id, Node& anchor);

    bool OnPointerDown(const PointerEvent& event) override;
    bool OnBeginDrag(const PointerEvent& event) override;
    bool PassesDragThreshold(const PointerEvent& event, bool pastRouterThreshold) const override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

    Refs _refs;
    Card* _cardData = nullptr;
    Vector2 _defaultScale;
    bool _isDragging = false;
    bool _isClicking = false;
    Vector2 _pointerPosition;
    // Where the press was, in viewport units.
    Vector2 _mouseDownPosition;
    // Tween ids, so a flight, a flip and a scale each replace only their own kind.
    const char _moveTween = 0;
    const char _flipTween = 0;
    const char _scaleTween = 0;
    // Landings scheduled for a flight that a newer flight has replaced do nothing.
    int _flightSerial = 0;
    WorldVector _pilePosition;
    bool _coveredInPile = false;
    bool _isMoving = false;
    bool _settledAfterDeal = false;
    // False only while a win animation owns the card.
    bool _animatable = true;
    SwitchableHandModeView _switchableHandModeView;
    // The step that hands the card to its anchor, while it waits.
    RoutineHandle _winAnimationHandle;
    Node* _defaultParent = nullptr;
    ScopedSubscription _winAnimationCompleted;
};

// The view bound to a card: the pool of views is indexed by card id.
inline CardView* CardViewFor(const std::vector<CardView*>& views, const Card& card) {
    const int id = card.ID();
    return id >= 0 && id < int(views.size()) ? views[std::size_t(id)] : nullptr;
}

}  // namespace tenfold
