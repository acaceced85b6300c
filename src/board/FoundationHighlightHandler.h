#pragma once

#include <memory>
#include <vector>

#include "board/BoardView.h"
#include "board/FoundationContainerHighlightView.h"
#include "flow/ScoreEvent.h"

namespace tenfold {

// Flashes the foundation slot at every card of a completed run that lands and earns its points, thirteen to a run,
// from a pool of flash views that grows only while every view is still busy.
class FoundationHighlightHandler {
public:
    struct Refs {
        // The flash lies where the landed card's view is; without a board, over its foundation slot.
        const BoardView* boardView;
        std::vector<const Node*> containers;
        // The flashes' parent: the table, so they mirror and hide with it.
        Node& parent;
        TweenManager& tweens;
        RandomSource& random;
        // None without a window: the flashes are then drawn plain.
        RenderBackend* backend;
        // No channel, no flashes.
        ScoreEvent* scoreEvent;
    };

    explicit FoundationHighlightHandler(Refs refs);
    FoundationHighlightHandler(const FoundationHighlightHandler&) = delete;
    FoundationHighlightHandler& operator=(const FoundationHighlightHandler&) = delete;
    ~FoundationHighlightHandler();

    void OnScoreEarned(int points, const Card& card);
    void Highlight(Vector2 worldPosition);
    void StopAllHighlights();
    const std::vector<FoundationContainerHighlightView*>& HighlightViews() const { return _allHighlightViews; }

private:
    FoundationContainerHighlightView& FreeView();

    Refs _refs;
    Sprite _glow;
    Sprite _spark;
    // Owned by the parent node, which draws them.
    std::vector<FoundationContainerHighlightView*> _allHighlightViews;
    ScopedSubscription _subscription;
};

}  // namespace tenfold
