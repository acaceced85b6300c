/*
 * Turns changes in a bound Card into tweens on its sprite, and pointer input into events for the
 * board. Initialize binds the card, after which its callbacks drive flips, tint, scale and sorting
 * order, while flights start from SetPosition, often by way of PlaceInPile. Flights, flips and
 * scales each run under their own tween id, and _flightSerial cancels landing steps that the
 * routine runner still holds. ProcessAnimation takes the card out of play for a win animation;
 * StopWinAnimation brings it back hidden, and the next Initialize makes it visible again. Flips,
 * flights, scaling and tinting are skipped while a simulation runs.
 */
#include "board/CardView.h"

#include <cmath>

#include "board/CardScaleHandler.h"

namespace tenfold {
namespace {

// Seconds per column index: column 3 leaves 0.3 s after column 0. SetPosition and Flip both use
// it, which keeps a dealt card's flip behind its own landing.
constexpr float kDealStagger = 0.1f;
constexpr float kLandingSettle = 0.1f;
constexpr float kFlipAfterLanding = 0.3f;
constexpr float kScaleDuration = 0.3f;
constexpr float kPopScale = 1.5f;
constexpr float kPopDuration = 0.12f;
constexpr float kPopStagger = 0.025f;
constexpr float kWobbleDegrees = 10.0f;
constexpr float kWobbleDuration = 0.5f;
// Depths are distances from the viewer. One unit is 100 steps of order within a sorting layer, so
// a card in flight is drawn 500 steps in front of its resting place.
constexpr float kFaceDownDepth = 1.0f;
constexpr float kFlightDepth = 5.0f;
// A greyed card: face up but not movable.
constexpr float kDimmedTint = 0.5f;

bool Near(Vector2 a, Vector2 b) { return std::abs(a.x - b.x) < 1e-4f && std::abs(a.y - b.y) < 1e-4f; }

}  // namespace

// The base reads refs.skin before refs is moved into _refs, and _switchableHandModeView is
// declared after _refs, so it can be built from it. Keep that declaration order.
CardView::CardView(Refs refs, std::string name)
    : DefaultCardView(refs.skin, std::move(name)),
      _refs(std::move(refs)),
      _switchableHandModeView(
          {.target = *this, .rightHandedModeVariable = _refs.rightHandedModeVariable, .routines = _refs.routines}) {
    // The board's share of the template's size is the scale every later animation comes back to.
    CardScaleHandler(*this, _refs.boardSettingsVariable);
    // Read after CardScaleHandler has applied the board's share; taken earlier, it would be the
    // unscaled size.
    _defaultScale = LocalScale();
    _switchableHandModeView.SetBeforeReload([this] { CompleteScaleTweens(); });
    SetPointerHandler(this);
    _winAnimationCompleted = _refs.onWinAnimationCompletedEvent.Subscribe([this] { StopWinAnimation(); });
}

// abs drops any mirror the stored scale already has, so the sign comes from the current hand mode
// alone: 0.8 with a Sign() of -1 gives -0.8.
Vector2 CardView::DefaultScale() const {
    return {std::abs(_defaultScale.x) * _switchableHandModeView.Sign(), _defaultScale.y};
}

// Repeats until neither id has anything left to complete, because a completion callback can start
// the next tween under the same id. The goal pulse, for one, is a chain of three.
void CardView::CompleteScaleTweens() {
    // A flip's or a pop's first half starts its second when it completes; the second starts none.
    while (_refs.tweens.Complete(&_flipTween) + _refs.tweens.Complete(&_scaleTween) > 0) {
    }
}

CardView::~CardView() {
    // The card's callbacks capture this view, so they must go before it does. The bound Card must
    // still exist here, since Unbind calls into it.
    Unbind();
    _refs.routines.Kill(_winAnimationHandle);
    KillTweens();
}

// The last id, `this`, belongs to the wobble. Flags, serial and scale are left as they are, so
// Initialize and ProcessAnimation reset those themselves after calling this.
void CardView::KillTweens() {
    _refs.tweens.Kill(&_moveTween);
    _refs.tweens.Kill(&_flipTween);
    _refs.tweens.Kill(&_scaleTween);
    _refs.tweens.Kill(this);
}

void CardView::Initialize(Card& card) {
    KillTweens();
    // A landing step from the previous deal may still be waiting in the routine runner. The new
    // serial makes it return instead of settling the newly bound card.
    ++_flightSerial;
    _isMoving = false;
    _settledAfterDeal = false;
    _coveredInPile = false;
    SetLocalScale(DefaultScale());
    SetLocalRotation(0.0f);
    _switchableHandModeView.ReloadBoardForHand();
    // Reset and Bind both read _cardData, so it is set first. Sprite and tint are then drawn from
    // the card's present state, as the callbacks report later changes.
    _cardData = &card;
    Reset();
    Bind();
    SetColor();
}

void CardView::Bind() {
    Card& card = *_cardData;
    card.ResetEvents();
    card.OnOpenedStateChanged = [this] { SetOpened(); };
    card.OnInteractableStateChanged = [this] { SetColor(); };
    card.OnScaleChanged = [this](const WorldVector& scale) { SetScale(scale); };
    card.OnSortingOrderChanged = [this](int order) { SetSortingOrder(order); };
    // A new move makes the model's previous location meaningful again, so the override left by a
    // settled deal is dropped, along with the covered state of the old pile.
    card.OnLocationChanged = [this] {
        _settledAfterDeal = false;
        _coveredInPile = false;
        SetColor();
    };
}

void CardView::Unbind() {
    if (_cardData != nullptr) {
        _cardData->ResetEvents();
    }
}

void CardView::Reset() {
    SetVisible(true);
    ReloadCardSprite();
    SetSortingOrder(0);
    const WorldVector& start = _refs.startCardsPosition;
    SetLocalPosition({start.x, start.y});
    SetDepth(start.z);
}

void CardView::ReloadCardSprite() {
    if (Simulating() || _cardData == nullptr) {
        return;
    }
    ReloadCardFace(_cardData, false);
}

void CardView::SetVisible(bool state) { SetActive(state); }

// Kills the scale tween first, or it would grow the card back. The zero scale also loses the
// mirror's sign, which is why SetScale and ProcessAnimation fall back to DefaultScale when x is 0.
void CardView::Hide() {
    _refs.tweens.Kill(&_scaleTween);
    SetLocalScale({0.0f, 0.0f});
}

void CardView::SetAnimatable() { _animatable = true; }

CardLocation CardView::PreviousLocation() const {
    if (_cardData == nullptr) {
        return CardLocation::Board;
    }
    // A card dealt from stock to board reports Stock while it flies and settles, then Board. A
    // later flip therefore starts without the deal's wait.
    return _settledAfterDeal ? _cardData->Location() : _cardData->PreviousLocation();
}

bool CardView::IsDealtCardInFlight() const { return _isMoving && PreviousLocation() == CardLocation::Stock; }

void CardView::SetColor() {
    if (Simulating() || _cardData == nullptr) {
        return;
    }
    const Card& card = *_cardData;
    // Face-down and completed cards keep full brightness even when they cannot be moved.
    const float tint = card.IsOpened() && !card.IsInteractable() && !card.IsCompleted() ? kDimmedTint : 1.0f;
    // The qualified name is needed because this class's SetColor hides the base's overload that
    // takes a Color.
    SpriteRenderer::SetColor(Color{tint, tint, tint, 1.0f});
}

void CardView::PlaceInPile(WorldVector spot) {
    if (_cardData == nullptr) {
        return;
    }
    // Index 3 lies 0.3 nearer the viewer than index 0, which becomes 30 steps of order. The stored
    // spot leaves out the face-down offset that SetPosition adds.
    spot.z -= 0.1f * float(_cardData->Index());
    _pilePosition = spot;
    SetPosition(spot);
}

void CardView::SetPosition(const WorldVector& target) {
    if (Simulating() || _cardData == nullptr) {
        return;
    }
    Card& card = *_cardData;
    const float z = target.z + (card.IsOpened() ? 0.0f : kFaceDownDepth);
    const Vector2 to{target.x, target.y};
    // A card already at rest on the target is just snapped to it. The tween check matters because
    // a moving card may be passing over the spot. The serial is left alone, so a landing step
    // still waiting for this place goes ahead.
    if (Near(LocalPosition(), to) && !_refs.tweens.IsTweening(&_moveTween)) {
        SetLocalPosition(to);
        SetDepth(z);
        return;
    }
    _refs.tweens.Kill(&_moveTween);
    const int serial = ++_flightSerial;
    // During a win animation the card is placed at once, with the visibility that a flight would
    // otherwise apply on landing.
    if (!_animatable) {
        SetLocalPosition(to);
        SetDepth(z);
        SetVisible(IsShown());
        return;
    }
    SetDepth(z - kFlightDepth);
    const BoardSettings& settings = _refs.boardSettingsVariable.Value();
    const bool fromStock = PreviousLocation() == CardLocation::Stock && card.MoveType() != MoveType::WildCards;
    const bool toFoundation = card.IsCompleted();
    const float duration = toFoundation ? settings.MoveToFoundationDuration : settings.MoveDuration;
    float delay = 0.0f;
    if (toFoundation) {
        // A completed run leaves one card after another: ValueNumber 1 goes at once and 13 waits
        // twelve delays. This takes precedence over the column stagger.
        delay = settings.MoveToFoundationDelay * float(card.ValueNumber() - 1);
    } else if (fromStock) {
        delay = float(card.Column()) * kDealStagger;
    }
    _isMoving = true;
    auto tween = _refs.tweens.Move(*this, to, duration);
    tween->SetId(&_moveTween).SetGuard(Lifetime()).SetDelay(delay);
    if (fromStock) {
        tween->OnStart([this] { _refs.sounds.PlayMove(); });
    }
    tween->OnComplete([this, to, z, fromStock, serial] {
        if (_cardData == nullptr) {
            return;
        }
        // A dealt card stays marked as moving through the settling time, so IsDealtCardInFlight
        // holds until then. Other flights end on landing.
        if (!fromStock) {
            _isMoving = false;
        }
        SetLocalPosition(to);
        SetDepth(z);
        // This routine has no tween guard, so it carries its own. The lifetime is tested first,
        // before any member is read, and the serial then rejects a flight that was replaced or
        // stopped during the 0.1 s wait.
        _refs.routines.CallAfter(kLandingSettle, [this, fromStock, serial, alive = Lifetime()] {
            if (alive.expired() || serial != _flightSerial || _cardData == nullptr) {
                return;
            }
            // Visibility waits for the landing, so a card that ends up covered is still drawn on
            // its way there.
            SetVisible(IsShown());
            if (fromStock) {
                // Landed and settled: later flights and flips of this card no longer count as a deal.
                _isMoving = false;
                _settledAfterDeal = true;
            }
        });
    });
}

void CardView::SetOpened() {
    if (Simulating() || _cardData == nullptr) {
        return;
    }
    // The picture and tint change at the midpoint, when the card is edge-on. The uncovered event
    // is decided from the card's state when the flip ends, not when it starts.
    Flip([this] {
        ReloadCardSprite();
        SetColor();
    }, [this] {
        const Card* card = _cardData;
        if (card != nullptr && !card->ForcedOpen() && card->Uncovered() && card->MoveType() != MoveType::WildCards) {
            _refs.onCardUncovered.Invoke(*_cardData);
        }
    });
}

void CardView::Flip(std::function<void()> onMidPoint, std::function<void()> onComplete) {
    Card& card = *_cardData;
    _refs.tweens.Kill(&_flipTween);
    // The width comes from DefaultScale because a flip killed just above may have left the card
    // partly narrowed. The height is kept, as flips do not change it.
    const Vector2 rest{DefaultScale().x, LocalScale().y};
    // Cards coming back from a foundation, or held by a win animation, turn at once: both
    // callbacks run before this returns.
    if (!_animatable || PreviousLocation() == CardLocation::Foundation) {
        onMidPoint();
        onComplete();
        SetLocalRotation(0.0f);
        return;
    }
    const BoardSettings& settings = _refs.boardSettingsVariable.Value();
    const float half = settings.HalfFlipDuration;
    const bool fromStock = PreviousLocation() == CardLocation::Stock && card.MoveType() != MoveType::WildCards;
    // A dealt card in column 3 lands at MoveDuration + 0.3 s and starts to turn at MoveDuration +
    // 0.6 s.
    const float wait = fromStock ? settings.MoveDuration + float(card.Column()) * kDealStagger + kFlipAfterLanding : 0.0f;
    // Turning about the vertical axis seen head-on: the card narrows to its edge and widens again.
    auto first = _refs.tweens.Scale(*this, Vector2{0.0f, rest.y}, half);
    first->SetEase(Ease::Linear).SetDelay(wait).SetId(&_flipTween).SetGuard(Lifetime());
    first->OnComplete([this, rest, half, onMidPoint = std::move(onMidPoint), onComplete = std::move(onComplete)] {
        onMidPoint();
        // Started under the same id as the first half, so killing or querying _flipTween covers
        // the whole turn.
        auto second = _refs.tweens.Scale(*this, rest, half);
        second->SetEase(Ease::Linear).SetId(&_flipTween).SetGuard(Lifetime());
        second->OnComplete(onComplete);
    });
}

void CardView::SetScale(const WorldVector& scale) {
    if (Simulating()) {
        return;
    }
    _refs.tweens.Complete(&_scaleTween);
    Vector2 target{scale.x, scale.y};
    // Either axis at the request value selects the default for both.
    if (scale.x <= DefaultScaleRequest || scale.y <= DefaultScaleRequest) {
        target = DefaultScale();
    }
    // Keeps the side the card faces now, so resizing does not swing it through zero width: at x =
    // -0.8, a request for 1.2 becomes -1.2.
    target.x = std::copysign(std::abs(target.x), LocalScale().x == 0.0f ? DefaultScale().x : LocalScale().x);
    _refs.tweens.Scale(*this, target, kScaleDuration)->SetId(&_scaleTween).SetGuard(Lifetime());
}

// The settling time after a dealt card lands has no tween, so IsMoving can be true while this is
// false.
bool CardView::IsAnimating() const {
    return _refs.tweens.IsTweening(&_moveTween) || _refs.tweens.IsTweening(&_flipTween) ||
           _refs.tweens.IsTweening(&_scaleTween) || _refs.tweens.IsTweening(this);
}

void CardView::StopFlight() {
    // Without a running flight nothing changes, so a dealt card that has landed keeps its pending
    // landing step, which clears _isMoving.
    if (_refs.tweens.IsTweening(&_moveTween)) {
        _refs.tweens.Kill(&_moveTween);
        ++_flightSerial;
        _isMoving = false;
    }
}

void CardView::Wobble() {
    // A wobble counts as animating too, so repeated calls do not stack rotations.
    if (Simulating() || IsAnimating()) {
        return;
    }
    _refs.tweens.PunchRotation(*this, kWobbleDegrees, kWobbleDuration, 10, 1.0f)->SetId(this).SetGuard(Lifetime());
}

void CardView::AnimateForFoundation(std::function<void()> onComplete) {
    if (Simulating() || _cardData == nullptr) {
        onComplete();
        return;
    }
    _refs.tweens.Complete(&_scaleTween);
    const Vector2 rest = DefaultScale();
    auto grow = _refs.tweens.Scale(*this, rest * kPopScale, kPopDuration);
    grow->SetDelay(float(_cardData->ValueNumber() - 1) * kPopStagger).SetId(&_scaleTween).SetGuard(Lifetime());
    grow->OnComplete([this, rest, onComplete = std::move(onComplete)] {
        auto shrink = _refs.tweens.Scale(*this, rest, kPopDuration);
        shrink->SetId(&_scaleTween).SetGuard(Lifetime());
        shrink->OnComplete(onComplete);
    });
}

void CardView::AnimateJourneyGoalCompleted(std::function<void()> onComplete) {
    if (Simulating() || _cardData == nullptr) {
        if (onComplete) {
            onComplete();
        }
        return;
    }
    _refs.tweens.Complete(&_scaleTween);
    const Vector2 rest = DefaultScale();
    // With rest at (1, 1), wide is (1.1, 0.9) and tall is (0.9, 1.1). `onComplete` comes after two
    // steps, at 0.6 s, and the last 0.3 s runs on after it.
    const Vector2 wide{rest.x * GoalPulseSquash, rest.y * GoalPulseStretch};
    const Vector2 tall{rest.x * GoalPulseStretch, rest.y * GoalPulseSquash};
    auto squash = _refs.tweens.Scale(*this, wide, GoalPulseStepDuration);
    squash->SetId(&_scaleTween).SetGuard(Lifetime());
    squash->OnComplete([this, rest, tall, onComplete = std::move(onComplete)] {
        auto stretch = _refs.tweens.Scale(*this, tall, GoalPulseStepDuration);
        stretch->SetId(&_scaleTween).SetGuard(Lifetime());
        stretch->OnComplete([this, rest, onComplete] {
            _refs.tweens.Scale(*this, rest, GoalPulseStepDuration)->SetId(&_scaleTween).SetGuard(Lifetime());
            if (onComplete) {
                onComplete();
            }
        });
    });
}

// The sorting order outranks depth, so moved cards at 2 or 3 are drawn over resting cards at 0
// wherever they lie in their piles. An undo also brings bystanders back to 0, except for the cases
// tested below.
void CardView::OnMoveCompleted(const Move& move) {
    if (_cardData == nullptr) {
        return;
    }
    const CardIdList& ids = move.CardIds();
    const bool contains = std::find(ids.begin(), ids.end(), _cardData->ID()) != ids.end();
    if (contains) {
        SetVisible(true);
        if (move.ToLocation() == CardLocation::Foundation) {
            SetSortingOrder(3);
        } else if (move.FromLocation() == CardLocation::Foundation || (move.IsUndo && move.IsWildCardsUsed())) {
            SetSortingOrder(0);
        } else {
            SetSortingOrder(2);
        }
    } else if (move.IsUndo && !move.IsMagicWandUsed() && !_cardData->IsCompleted() && !_isMoving) {
        SetSortingOrder(0);
    }
}

void CardView::ProcessAnimation(int order, int id, float delay, Node& anchor) {
    if (_cardData == nullptr) {
        return;
    }
    // Remembered once, before the card is handed over. On a repeated call the parent could already
    // be an anchor.
    if (_defaultParent == nullptr) {
        _defaultParent = Parent();
    }
    // Drops a hand-over still waiting from an earlier call, so the card is not gathered twice.
    _refs.routines.Kill(_winAnimationHandle);
    // A flight or flip still under way would go on moving the card in the table's space.
    KillTweens();
    ++_flightSerial;
    _isMoving = false;
    _animatable = false;
    _coveredInPile = false;
    SetVisible(true);
    SpriteRenderer::SetColor(Color{1.0f, 1.0f, 1.0f, 1.0f});
    ShowFace(*_cardData);
    SetSortingOrder(order);
    // The killed tweens may have left any scale, so full size is restored while the card keeps the
    // side it faces.
    const float sign = LocalScale().x == 0.0f ? DefaultScale().x : LocalScale().x;
    SetLocalScale({std::copysign(std::abs(DefaultScale().x), sign), DefaultScale().y});
    _winAnimationHandle =
        _refs.routines.CallAfter(delay, [this, order, id, &anchor, anchorAlive = anchor.Lifetime()] {
            if (!anchorAlive.expired()) {
                GatherOnAnchor(order, id, anchor);
            }
        });
}

void CardView::GatherOnAnchor(int order, int id, Node& anchor) {
    if (id == 0) {
        _refs.sounds.PlayMove();
    }
    // The card is one picture, its marks drawn into it, so the marks' order above the card has nothing to apply to.
    SetSortingOrder(2 * order);
    _switchableHandModeView.SetSuspended(true);
    // Must come before the tweens: (0, 0) is the anchor's own origin, and the shrink to 0.8 is
    // taken from the scale the card has under its new parent.
    _refs.scene.SetParentKeepingScreenPlace(*this, anchor);
    _refs.tweens.Move(*this, Vector2{0.0f, 0.0f}, WinGatherDuration)->SetId(&_moveTween).SetGuard(Lifetime());
    _refs.tweens.Scale(*this, LocalScale() * WinGatherScale, WinGatherDuration)
        ->SetId(&_scaleTween)
        .SetGuard(Lifetime());
}

// Runs for every view subscribed to the event, including cards that never reached an anchor, so
// each step has to work on a card still at its table parent.
void CardView::StopWinAnimation() {
    _refs.routines.Kill(_winAnimationHandle);
    // The next deal flies the cards out again.
    _animatable = true;
    SetVisible(false);
    // Forced closed, this shows the back whether or not a card is bound.
    ReloadCardFace(_cardData, true);
    KillTweens();
    // Ownership passes straight from the anchor to the table parent. The tweens are killed first,
    // since their targets were in the anchor's space.
    if (_defaultParent != nullptr && Parent() != nullptr && Parent() != _defaultParent) {
        _defaultParent->AdoptChild(Parent()->DetachChild(*this));
    }
    _switchableHandModeView.SetSuspended(false);
    SetLocalScale(DefaultScale());
    SetLocalRotation(0.0f);
    _switchableHandModeView.ReloadBoardForHand();
    Hide();
}

bool CardView::CanTouch() const {
    return _cardData != nullptr && !_refs.inputsHandler.CardInteractionsBlocked() && _cardData->IsInteractable();
}

bool CardView::OnPointerDown(const PointerEvent& event) {
    _pointerPosition = event.position;
    // Stored even when the card cannot be touched, because PassesDragThreshold measures from it.
    _mouseDownPosition = _refs.camera.ScreenToViewportPoint(event.position);
    if (!CanTouch()) {
        // Still taken, so a release over it can fold its column.
        _isClicking = false;
        return _cardData != nullptr;
    }
    _isDragging = false;
    _isClicking = true;
    return true;
}

bool CardView::PassesDragThreshold(const PointerEvent& event, bool) const {
    // Measured across the screen's width and height, so a phone's tall screen needs a longer move up than across.
    const Vector2 at = _refs.camera.ScreenToViewportPoint(event.position);
    // On a 1080 by 2400 screen, 0.005 is 5.4 pixels across but 12 pixels up. The router's own
    // threshold result is ignored.
    return Vector2::Distance(at, _mouseDownPosition) > DragThreshold;
}

bool CardView::OnBeginDrag(const PointerEvent& event) {
    if (!CanTouch()) {
        return false;
    }
    _pointerPosition = event.position;
    _isDragging = true;
    // Once a drag has begun, the release no longer counts as a click on a movable card.
    _isClicking = false;
    _refs.onCardDragStarted.Invoke(*_cardData);
    _refs.onCardDrag.Invoke(*_cardData);
    return true;
}

void CardView::OnDrag(const PointerEvent& event) {
    _pointerPosition = event.position;
    // Touch is tested again on each move, so drag events pause while input is blocked, though the
    // pointer position is still recorded.
    if (_isDragging && CanTouch()) {
        _refs.onCardDrag.Invoke(*_cardData);
    }
}

void CardView::OnEndDrag(const PointerEvent& event) {
    _pointerPosition = event.position;
    // Always handed on: the board lands the stack or, when input is held now, sends it home.
    if (_isDragging && _cardData != nullptr) {
        _refs.onCardDrop.Invoke(*_cardData);
    }
}

void CardView::OnPointerClick(const PointerEvent& event) {
    _pointerPosition = event.position;
    if (_cardData == nullptr || _refs.inputsHandler.CardInteractionsBlocked()) {
        return;
    }
    ICardTable* table = _refs.boardViewReference.objectReference;
    // Stock is tested before interactability, so a tap there deals whatever the card's own state.
    // Dealing and folding do not need _isClicking, which a press on an immovable card leaves
    // false.
    if (_cardData->IsInStock()) {
        if (table != nullptr) {
            table->ClickStock();
        }
        return;
    }
    if (_cardData->IsInteractable()) {
        if (_isClicking) {
            _refs.onCardClick.Invoke(*_cardData);
        }
    } else if (_cardData->IsOnBoard() && table != nullptr) {
        table->SwitchCollapsed(*_cardData);
    }
}

}  // namespace tenfold
