#pragma once

#include <memory>
#include <vector>

#include "board/BoardView.h"
#include "board/score/UIText_ScoreLabel.h"
#include "engine/FontLibrary.h"
#include "engine/UINode.h"
#include "flow/ScoreEvent.h"

namespace tenfold {

// Shows the points the board awards as small rising labels over the card that earned them. Labels are made when
// every one is busy and kept for the life of the board.
class ScoreLabelHandler {
public:
    struct Refs {
        BoardView& boardView;
        Scene& scene;
        UINode& container;
        FontLibrary& fonts;
        TweenManager& tweens;
        ScoreEvent* scoreEvent;
    };

    // The label's text, with {0} for the points.
    static constexpr const char* Context = "+{0}";
    static constexpr float FontSize = 64.0f;

    explicit ScoreLabelHandler(Refs refs);
    ScoreLabelHandler(const ScoreLabelHandler&) = delete;
    ScoreLabelHandler& operator=(const ScoreLabelHandler&) = delete;
    ~ScoreLabelHandler();

    void OnScoreEarned(int points, const Card& card);
    void ShowScoreLabel(int points, Vector2 worldPosition);
    void HideAll();
    const std::vector<std::unique_ptr<UIText_ScoreLabel>>& Labels() const { return _allScoreLabels; }

private:
    UIText_ScoreLabel& FreeLabel();

    Refs _refs;
    std::vector<std::unique_ptr<UIText_ScoreLabel>> _allScoreLabels;
    ScopedSubscription _subscription;
};

}  // namespace tenfold
