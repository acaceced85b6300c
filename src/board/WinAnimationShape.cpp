/*
 * Moves the cards by moving anchors: Initialize hands each card view to an anchor, and
 * RunAnimation then drives the anchors along the shape's points lap by lap. ProcessWinAnimation
 * starts this through a one-frame wait, so two routine handles exist and Halt kills both.
 * `_running` spans the whole play and decides whether a stop raises the completion, which keeps it
 * to one per play.
 */
#include "board/WinAnimationShape.h"

#include <algorithm>
#include <memory>

#include "board/CardView.h"
#include "engine/tween/PathTween.h"

namespace tenfold {

WinAnimationShape::WinAnimationShape(Refs refs, const WinAnimationShapeDefinition& definition)
    : _refs(refs), _id(definition.id), _root(refs.parent.AddChild<UINode>("Shape_" + definition.id)) {
    _root.Stretch();
    for (std::size_t k = 0; k < definition.anchors.size(); ++k) {
        auto& anchor = _root.AddChild<UINode>("Anchor" + std::to_string(k));
        anchor.Place({0.5f, 0.5f}, definition.anchors[k], {0.0f, 0.0f});
        _views.push_back(&anchor);
    }
}

WinAnimationShape::~WinAnimationShape() {
    // The routines and tweens work on the anchors, so they stop before the anchors' root is
    // detached. No completion is raised here.
    Halt();
    _refs.parent.DetachChild(_root);
}

void WinAnimationShape::ProcessWinAnimation() {
    Halt();
    // Set before the wait, so a stop during that first frame still raises the completion.
    _running = true;
    _startHandle = _refs.routines.Start(StartOnNextFrame());
}

Routine WinAnimationShape::StartOnNextFrame() {
    co_await NextFrame{};
    Initialize();
    _animationHandle = _refs.routines.Start(RunAnimation());
}

void WinAnimationShape::Initialize() {
    // Taken on the first play only, while the anchors still stand on their own points; later plays
    // may find them elsewhere.
    if (_allPoints.empty()) {
        for (const UINode* anchor : _views) {
            _allPoints.push_back(anchor->AnchoredPosition());
        }
    }
    // A run that ended part way round left its anchors there; each starts again from its own point.
    for (std::size_t k = 0; k < _views.size(); ++k) {
        _views[k]->SetAnchoredPosition(_allPoints[k]);
    }
    const ICardTable* table = _refs.boardViewReference.objectReference;
    // The check for no anchors also protects the modulo below from a zero divisor. RunAnimation
    // still runs its time and raises the completion.
    if (table == nullptr || _views.empty()) {
        return;
    }
    const auto& cards = _refs.cardsManager.AvailableCards();
    for (std::size_t i = 0; i < cards.size(); ++i) {
        const Card& card = *cards[i];
        if (CardView* view = table->ViewOf(card)) {
            // The factor grows by one every 13 cards: at index 30 it is 30 / 13 + 1 = 3, so a card
            // of value 5 gets order 15.
            const int order = card.ValueNumber() * (int(i) / 13 + 1);
            view->ProcessAnimation(order, int(i), 0.001f * float(i), *_views[i % _views.size()]);
        }
    }
}

Routine WinAnimationShape::RunAnimation() {
    std::vector<WinAnimationData> paths(_views.size());
    // Each path is the list of points rotated to begin at the anchor's own: with points A, B, C,
    // anchor 1 gets B, C, A.
    for (std::size_t k = 0; k < _views.size(); ++k) {
        auto& path = paths[k].Path;
        path.insert(path.end(), _allPoints.begin() + std::ptrdiff_t(k), _allPoints.end());
        path.insert(path.end(), _allPoints.begin(), _allPoints.begin() + std::ptrdiff_t(k));
    }
    // With the defaults, 7 seconds and a 4 second lap, the loop waits 4 seconds, then the
    // remaining 3, and ends.
    float remaining = _animationDuration;
    while (remaining > 0.0f) {
        for (std::size_t k = 0; k < _views.size(); ++k) {
            UINode& anchor = *_views[k];
            // The last lap's tween goes first, so two never drive one anchor. The anchor's address
            // is the id by which Halt finds the tween too.
            _refs.tweens.Kill(&anchor);
            auto tween = std::make_shared<PathTween>([&anchor] { return anchor.AnchoredPosition(); },
                                                     [&anchor](const Vector2& at) { anchor.SetAnchoredPosition(at); },
                                                     paths[k].Path, _fullCycleDuration, PathType::Linear);
            tween->SetEase(Ease::Linear).SetId(&anchor).SetGuard(anchor.Lifetime());
            _refs.tweens.Add(tween);
        }
        co_await WaitSeconds{std::min(remaining, _fullCycleDuration)};
        remaining -= _fullCycleDuration;
    }
    // Cleared before the event, so a listener that calls StopAnimation does not raise it a second
    // time.
    _running = false;
    _refs.onWinAnimationCompletedEvent.Invoke();
}

bool WinAnimationShape::Halt() {
    _refs.routines.Kill(_startHandle);
    _refs.routines.Kill(_animationHandle);
    for (UINode* anchor : _views) {
        _refs.tweens.Kill(anchor);
    }
    const bool wasRunning = _running;
    _running = false;
    return wasRunning;
}

void WinAnimationShape::StopAnimation() {
    if (Halt()) {
        _refs.onWinAnimationCompletedEvent.Invoke();
    }
}

}  // namespace tenfold
