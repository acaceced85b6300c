#pragma once

#include <string>
#include <vector>

#include "board/BoardViewReference.h"
#include "board/WinAnimationsCatalogue.h"
#include "engine/RoutineRunner.h"
#include "engine/UINode.h"
#include "engine/tween/TweenManager.h"
#include "framework/Events.h"
#include "rules/CardsManager.h"

namespace tenfold {

// A win animation on a closed shape: every card gathers on one of the shape's anchors, round-robin, and the anchors
// run round the shape, each from its own point, until the animation has run its time.
class WinAnimationShape {
public:
    // The way round the shape of one anchor.
    struct WinAnimationData {
        std::vector<Vector2> Path;
    };

    struct Refs {
        // Where the anchors are made: a rectangle over the whole screen.
        UINode& parent;
        const CardsManager& cardsManager;
        const BoardViewReference& boardViewReference;
        RoutineRunner& routines;
        TweenManager& tweens;
        SimpleEvent& onWinAnimationCompletedEvent;
    };

    WinAnimationShape(Refs refs, const WinAnimationShapeDefinition& definition);
    WinAnimationShape(const WinAnimationShape&) = delete;
    WinAnimationShape& operator=(const WinAnimationShape&) = delete;
    ~WinAnimationShape();

    const std::string& ID() const { return _id; }
    // Stops a run under way and, on the next frame, sends the cards out and starts the anchors round.
    void ProcessWinAnimation();
    void Initialize();
    Routine RunAnimation();
    // A run stopped before its end still raises the completion, so no card is left on an anchor.
    void StopAnimation();
    // From ProcessWinAnimation until the completion.
    bool IsRunning() const { return _running; }
    const std::vector<UINode*>& Anchors() const { return _views; }

    static constexpr float DefaultAnimationDuration = 7.0f;
    static constexpr float DefaultFullCycleDuration = 4.0f;

private:
    // Stops the routines and the anchors where they are; true when a run was under way.
    bool Halt();
    Routine StartOnNextFrame();

    Refs _refs;
    std::string _id;
    float _animationDuration = DefaultAnimationDuration;
    float _fullCycleDuration = DefaultFullCycleDuration;
    UINode& _root;
    std::vector<UINode*> _views;
    std::vector<Vector2> _allPoints;
    RoutineHandle _startHandle;
    RoutineHandle _animationHandle;
    bool _running = false;
};

}  // namespace tenfold
