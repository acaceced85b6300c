/*
 * Runs one label through a short delay, then a rise and a fade side by side. The busy flag spans
 * the whole run, delay included, and tells the owner when the label can be reused; Hide cuts the
 * run short at any stage.
 */
#include "board/score/UIText_ScoreLabel.h"

namespace tenfold {
namespace {

// Replaces the first {0} only: "+{0}" with 50 gives "+50". A text without the mark is returned
// unchanged.
std::string Formatted(const std::string& context, int points) {
    std::string text = context;
    if (const auto at = text.find("{0}"); at != std::string::npos) {
        text.replace(at, 3, std::to_string(points));
    }
    return text;
}

}  // namespace

UIText_ScoreLabel::UIText_ScoreLabel(Text& view, TweenManager& tweens, std::string context)
    : _view(view), _tweens(tweens), _context(std::move(context)) {
    _view.SetAlpha(0.0f);
}

void UIText_ScoreLabel::Show(int points, Vector2 canvasPosition) {
    _view.SetAnchoredPosition(canvasPosition);
    _view.SetText(Formatted(_context, points));
    Animate();
}

void UIText_ScoreLabel::Animate() {
    _isBusy = true;
    _start = _tweens.Delay(StartDelay, [this] {
        _start.reset();
        _view.SetAlpha(1.0f);
        // One flash: the rise runs once to its end.
        _tweens.AnchoredMove(_view, _view.AnchoredPosition() + Vector2{0.0f, RiseDistance}, RiseDuration)
            ->SetEase(Ease::Flash, 1.0f);
        _tweens.Fade(_view, 0.0f, FadeDuration)->SetDelay(FadeDelay).OnComplete([this] { _isBusy = false; });
    });
}

void UIText_ScoreLabel::Hide() {
    if (_start) {
        _start->Kill();
        _start.reset();
    }
    // The busy flag is cleared by hand below, because the fade that would have cleared it on
    // completion is killed here.
    _tweens.Kill(&_view);
    _view.SetAlpha(0.0f);
    _isBusy = false;
}

}  // namespace tenfold
