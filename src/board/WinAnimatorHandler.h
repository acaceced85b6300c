#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "board/BoardViewReference.h"
#include "board/WinAnimationsCatalogue.h"
#include "engine/RoutineRunner.h"
#include "engine/UINode.h"
#include "engine/tween/Animator.h"
#include "engine/tween/TweenManager.h"
#include "rules/CardsManager.h"

namespace tenfold {

// A win animation played as a clip: the cards of the foundations gather on the clip's anchors, round-robin, and the
// clip flies the anchors along their keys. Its completion comes two seconds after the start, or on the frame after
// a stop, and only once per play.
class WinAnimatorHandler {
public:
    struct Refs {
        // Where the anchors are made: a rectangle over the whole screen.
        UINode& parent;
        const std::vector<WinAnimationClipDefinition>& clips;
        const CardsManager& cardsManager;
        const BoardViewReference& boardViewReference;
        RoutineRunner& routines;
        TweenManager& tweens;
        std::function<void()> onCompleteEvent;
    };

    explicit WinAnimatorHandler(Refs refs);
    WinAnimatorHandler(const WinAnimatorHandler&) = delete;
    WinAnimatorHandler& operator=(const WinAnimatorHandler&) = delete;
    ~WinAnimatorHandler();

    // Plays the clip of that name; one the handler does not have plays nothing and still completes.
    void ProcessWinAnimation(const std::string& animationId);
    void StopAnimation();
    void OnAnimationCompleted();

    const std::vector<UINode*>& Anchors() const { return _views; }
    const std::string& CurrentState() const { return _animator.CurrentState(); }
    // 0 while the cards are on their way, 1 once the clip moves.
    float Speed() const { return _speed; }

    static constexpr const char* EmptyState = "Empty";
    static constexpr float CompletionDelay = 2.0f;
    // The clip waits this long for each card before it starts.
    static constexpr float StartDelayPerCard = 0.01f;

private:
    Routine Play(std::string animationId);
    Routine CompleteOnNextFrame();
    std::shared_ptr<Tween> BuildClip(const WinAnimationClipDefinition& clip);
    void SetSpeed(float speed);

    Refs _refs;
    UINode& _root;
    std::vector<UINode*> _views;
    Animator _animator;
    std::shared_ptr<Tween> _clip;
    float _speed = 0.0f;
    // Nothing to complete until a play begins.
    bool _completedEventSent = true;
    RoutineHandle _playHandle;
    RoutineHandle _completionHandle;
};

}  // namespace tenfold
