#pragma once

#include <memory>
#include <vector>

#include "board/score/UIText_ScoreLabel.h"
#include "engine/FontLibrary.h"

namespace tenfold {

// The rising point labels of the rules' small board, drawn as the board's own are; a label is made when every one
// is busy and kept while the board lasts.
class TutorialScoreLabels {
public:
    struct Refs {
        // Over the cards, in the board's units.
        UINode& container;
        FontLibrary& fonts;
        TweenManager& tweens;
    };

    static constexpr float FontSize = 46.0f;

    explicit TutorialScoreLabels(const Refs& refs) : _refs(refs) {}
    TutorialScoreLabels(const TutorialScoreLabels&) = delete;
    TutorialScoreLabels& operator=(const TutorialScoreLabels&) = delete;
    ~TutorialScoreLabels() { _labels.clear(); }

    void Show(int points, Vector2 position);
    void HideAll();
    const std::vector<std::unique_ptr<UIText_ScoreLabel>>& Labels() const { return _labels; }

private:
    UIText_ScoreLabel& FreeLabel();

    Refs _refs;
    std::vector<std::unique_ptr<UIText_ScoreLabel>> _labels;
};

}  // namespace tenfold
