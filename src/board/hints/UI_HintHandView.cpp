/*
 * Plays the hint as an endless coroutine that starts tweens and then waits out their lengths
 * itself, so the waits and the tween durations have to be changed together. Activated and Animate
 * start it, provided the game count allows or the hand is forced, and StopAnimation ends it. Each
 * path goes through ResetView, which returns the hand to its hidden resting state, so a round does
 * not inherit half-finished motion from the one before.
 */
#include "board/hints/UI_HintHandView.h"

#include "board/hints/PointingHandArt.h"

#include <cmath>
#include <numbers>

namespace tenfold {
namespace {

constexpr float kFadeIn = 0.3f;
constexpr float kGlide = 1.0f;
constexpr float kPress = 0.35f;
constexpr float kDrag = 1.2f;
constexpr float kFadeOut = 0.85f;
constexpr float kPause = 2.5f;

}  // namespace

UI_HintHandView::UI_HintHandView(const Refs& refs) : _refs(refs) {
    _root = &refs.parent.AddChild<UINode>("HintHand");
    _root->SetAnchor({0, 0});
    _root->SetSizeDelta({0, 0});
    _view = &_root->AddChild<Image>("Hand");
    _view->SetSizeDelta(kSize);
    _view->SetPivot(PointingHandArt::FingertipPivot());
    _view->SetSprite(refs.handSprite);
    _view->SetColor(refs.handSprite.IsValid() ? Color::White() : Color::FromRgb(0xFFD3A8));
    // The hand only shows the way; a tap under it reaches the card.
    _view->SetRaycastTarget(false);
    ResetView();
}

// The routine and the tween setters hold `this`, so they are stopped before the node is detached.
UI_HintHandView::~UI_HintHandView() {
    StopAnimation();
    _refs.parent.DetachChild(*_root);
}

void UI_HintHandView::Activated() {
    ResetView();
    if (_startAutomatically) {
        Animate();
    }
}

void UI_HintHandView::Deactivated() { StopAnimation(); }

// The limit is inclusive: with a maximum of 3, the hand still shows at 0, 1, 2 and 3 games played,
// and not at 4.
bool UI_HintHandView::CanBeAnimated() const {
    return _forceAnimate || _refs.settings.maxGamesToShow.Value() >= _refs.settings.totalGamesPlayedVariable.Value();
}

// Stopping first keeps one routine at a time, and also leaves the hand hidden when the game count
// then refuses the start. Forcing skips the configured delay as well as the limit.
void UI_HintHandView::Animate() {
    StopAnimation();
    if (!CanBeAnimated()) {
        return;
    }
    _routine = _refs.routines.Start(Run(_forceAnimate ? 0.0f : _refs.settings.minDelayToShow.Value()));
}

void UI_HintHandView::StopAnimation() {
    _refs.routines.Kill(_routine);
    _routine = {};
    ResetView();
}

// Tweens are killed before the values are set, or a running one would overwrite them on its next
// step. The fades and moves go by the view, the press tweens by the id `this`, hence two kills.
void UI_HintHandView::ResetView() {
    _refs.tweens.Kill(_view);
    _refs.tweens.Kill(this);
    _view->SetLocalRotation(0.0f);
    SetPress(0.0f);
    _view->SetAnchoredPosition(kRestPosition);
    _view->SetAlpha(0.0f);
}

void UI_HintHandView::SetPress(float press) {
    _press = press;
    const float scale = 1.0f + (kPressScale - 1.0f) * press;
    const float tilt = kPressTilt * press * std::numbers::pi_v<float> / 180.0f;
    // A tilt about the screen's horizontal axis seen from the front: the picture grows shorter by its cosine.
    _view->SetLocalScale({scale, scale * std::cos(tilt)});
}

Routine UI_HintHandView::Run(float delay) {
    co_await WaitSeconds{delay};
    while (true) {
        ResetView();
        if (onRoundStarted) {
            onRoundStarted();
        }
        co_await WaitSeconds{_startDelay};
        _refs.tweens.Fade(*_view, 1.0f, kFadeIn);
        _refs.tweens.AnchoredMove(*_view, {0, 0}, kGlide);
        co_await WaitSeconds{kGlide};
        const auto press = [this] { return _press; };
        const auto setPress = [this](const float& value) { SetPress(value); };
        _refs.tweens.To<float>(press, setPress, 1.0f, kPress)->SetId(this);
        co_await WaitSeconds{kPress};
        // The release and the drag start together. The fade starts 0.35 s into them and lasts 0.85
        // s, so it ends with the drag at 1.2 s.
        _refs.tweens.To<float>(press, setPress, 0.0f, kDrag)->SetId(this);
        _refs.tweens.AnchoredMove(*_view, kDragEnd, kDrag);
        co_await WaitSeconds{kPress};
        _refs.tweens.Fade(*_view, 0.0f, kFadeOut);
        // Counted from the start of the fade, so the hand stays hidden for about 1.65 s of it
        // before the next round resets it.
        co_await WaitSeconds{kPause};
    }
}

}  // namespace tenfold
