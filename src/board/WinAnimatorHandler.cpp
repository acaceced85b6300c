/*
 * Plays a win clip by moving invisible anchor nodes and sending the foundation cards to them.
 * ProcessWinAnimation starts two independent routines: Play, which sends the cards, holds the clip
 * paused while they travel and then lets it run, and a timer that reports completion.
 * StopAnimation cancels both and reports on the next frame instead. Both ways end in
 * OnAnimationCompleted, where one flag lets a single report through per play.
 */
#include "board/WinAnimatorHandler.h"

#include <algorithm>

#include "board/CardView.h"
#include "engine/tween/Sequence.h"

namespace tenfold {

WinAnimatorHandler::WinAnimatorHandler(Refs refs)
    : _refs(std::move(refs)), _root(_refs.parent.AddChild<UINode>("Clips")), _animator(_refs.tweens) {
    _root.Stretch();
    std::size_t anchors = 0;
    for (const WinAnimationClipDefinition& clip : _refs.clips) {
        anchors = std::max(anchors, clip.anchors.size());
        // The builder keeps a reference to the clip, so the list must outlive this handler and its
        // elements must not move.
        _animator.AddClip(clip.id, [this, &clip](TweenManager&) { return BuildClip(clip); });
    }
    _animator.AddClip(EmptyState, [](TweenManager& tweens) { return tweens.Delay(0.0f, {}); });
    // All clips share these nodes, so there are as many as the largest clip needs: clips of 3 and
    // 8 anchors make 8, and the smaller uses the first three.
    for (std::size_t k = 0; k < anchors; ++k) {
        auto& anchor = _root.AddChild<UINode>("Anchor" + std::to_string(k));
        anchor.Place({0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
        _views.push_back(&anchor);
    }
}

// The routines and clip builders hold this handler, so they are stopped before the anchor nodes
// are detached.
WinAnimatorHandler::~WinAnimatorHandler() {
    _refs.routines.Kill(_playHandle);
    _refs.routines.Kill(_completionHandle);
    _animator.Stop();
    _refs.parent.DetachChild(_root);
}

void WinAnimatorHandler::ProcessWinAnimation(const std::string& animationId) {
    _completedEventSent = false;
    _root.SetActive(true);
    SetSpeed(0.0f);
    // A timer left from an earlier play would otherwise complete this one too soon.
    _refs.routines.Kill(_playHandle);
    _refs.routines.Kill(_completionHandle);
    _playHandle = _refs.routines.Start(Play(animationId));
    _completionHandle = _refs.routines.CallAfter(CompletionDelay, [this] { OnAnimationCompleted(); });
}

// The id is taken by value because the routine goes on after the caller has returned, when a
// reference could dangle.
Routine WinAnimatorHandler::Play(std::string animationId) {
    co_await NextFrame{};
    const WinAnimationClipDefinition* clip = nullptr;
    for (const WinAnimationClipDefinition& each : _refs.clips) {
        if (each.id == animationId) {
            clip = &each;
        }
    }
    const ICardTable* table = _refs.boardViewReference.objectReference;
    const std::vector<Card*> cards = _refs.cardsManager.GetCardsInFoundations(false);
    if (clip != nullptr && table != nullptr) {
        const std::size_t anchors = clip->anchors.size();
        for (std::size_t i = 0; i < cards.size(); ++i) {
            if (CardView* view = table->ViewOf(*cards[i])) {
                // The factor grows by one every 13 cards: a card of value 5 at index 20 gets 5 *
                // (1 + 1) = 10. With 8 anchors it goes to anchor 20 % 8 = 4.
                const int order = cards[i]->ValueNumber() * (int(i) / 13 + 1);
                view->ProcessAnimation(order, int(i), 0.001f * float(i), *_views[i % anchors]);
            }
        }
    }
    // In the same frame, after the cards: each card stops its own tweens, which is quicker before the clip's.
    _clip = _animator.Play(animationId);
    // The speed is still 0 from ProcessWinAnimation, which could not pause a clip not yet started,
    // so it is applied again here.
    SetSpeed(_speed);
    // For 52 cards this is 0.52 seconds.
    co_await WaitSeconds{StartDelayPerCard * float(cards.size())};
    SetSpeed(1.0f);
}

std::shared_ptr<Tween> WinAnimatorHandler::BuildClip(const WinAnimationClipDefinition& clip) {
    auto sequence = _refs.tweens.NewSequence();
    for (std::size_t k = 0; k < clip.anchors.size(); ++k) {
        const auto& keys = clip.anchors[k];
        UINode& anchor = *_views[k];
        // The cards gather where the clip starts.
        anchor.SetAnchoredPosition(keys.front().position);
        // Keys at 0, 0.5 and 2 give a move of 0.5 seconds inserted at 0 and one of 1.5 seconds at
        // 0.5. An anchor with a single key gets no move and stays put.
        for (std::size_t j = 1; j < keys.size(); ++j) {
            auto segment = _refs.tweens.AnchoredMove(anchor, keys[j].position, keys[j].time - keys[j - 1].time);
            segment->SetEase(Ease::Linear);
            sequence->Insert(keys[j - 1].time, segment);
        }
    }
    return sequence;
}

void WinAnimatorHandler::SetSpeed(float speed) {
    _speed = speed;
    if (_clip == nullptr) {
        return;
    }
    if (speed > 0.0f) {
        _clip->Play();
    } else {
        _clip->Pause();
    }
}

void WinAnimatorHandler::StopAnimation() {
    // Play must go first, or it could still start the clip or resume it after the stop.
    _refs.routines.Kill(_playHandle);
    _refs.routines.Kill(_completionHandle);
    _clip = _animator.Play(EmptyState);
    _completionHandle = _refs.routines.Start(CompleteOnNextFrame());
}

Routine WinAnimatorHandler::CompleteOnNextFrame() {
    co_await NextFrame{};
    OnAnimationCompleted();
}

void WinAnimatorHandler::OnAnimationCompleted() {
    if (_completedEventSent) {
        return;
    }
    // Set before the callback, so that a new play started from inside it keeps its own cleared
    // flag.
    _completedEventSent = true;
    if (_refs.onCompleteEvent) {
        _refs.onCompleteEvent();
    }
}

}  // namespace tenfold
