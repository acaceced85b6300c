#pragma once

#include <memory>
#include <string>

#include "engine/Text.h"
#include "engine/tween/TweenManager.h"

namespace tenfold {

// One rising label of earned points: it appears over the card a moment after the points, drifts up and fades.
class UIText_ScoreLabel {
public:
    static constexpr float StartDelay = 0.1f;
    static constexpr float RiseDistance = 120.0f;
    static constexpr float RiseDuration = 0.8f;
    static constexpr float FadeDelay = 0.5f;
    static constexpr float FadeDuration = 0.3f;

    UIText_ScoreLabel(Text& view, TweenManager& tweens, std::string context);
    UIText_ScoreLabel(const UIText_ScoreLabel&) = delete;
    UIText_ScoreLabel& operator=(const UIText_ScoreLabel&) = delete;
    ~UIText_ScoreLabel() { Hide(); }

    // Places the label at a point of the canvas and plays it.
    void Show(int points, Vector2 canvasPosition);
    void Animate();
    void Hide();
    bool IsBusy() const { return _isBusy; }
    Text& View() const { return _view; }

private:
    Text& _view;
    TweenManager& _tweens;
    std::string _context;
    std::shared_ptr<Tween> _start;
    bool _isBusy = false;
};

}  // namespace tenfold
