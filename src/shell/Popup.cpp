/*
 * Animates a popup opening and closing with tweens, then runs its optional callbacks. The base
 * class starts each transition and passes in done, which must be attached to exactly one tween so
 * that the end is reported once. Without both a panel and a fader, the root's group fades instead.
 */
#include "shell/Popup.h"

namespace tenfold {

Popup::Popup(UISystem& system, TweenManager& tweens, Node& root, std::vector<UIStateBase*> states)
    : UIBehaviour(system, root, std::move(states)), _tweens(tweens) {}

// Running tweens may hold callbacks into this popup, so they are killed before it goes.
Popup::~Popup() { StopTransitions(); }

void Popup::OnOpened() {
    UIBehaviour::OnOpened();
    if (_onOpenedEvent) {
        _onOpenedEvent();
    }
}

void Popup::OnClosed() {
    UIBehaviour::OnClosed();
    if (_onClosedEvent) {
        _onClosedEvent();
    }
}

void Popup::PlayShowTransition(std::function<void()> done) {
    Node& root = Root();
    // Kills a hide still under way, which would otherwise pull the same values the other way.
    StopTransitions();
    CanvasGroup& group = root.EnsureGroup();
    group.blocksRaycasts = true;
    if (!_panel || !_fader) {
        group.alpha = 0.0f;
        _tweens.Fade(root, 1.0f, kFadeInDuration)->SetEase(Ease::Linear).OnComplete(std::move(done));
        return;
    }
    group.alpha = 1.0f;
    _fader->SetAlpha(0.0f);
    _tweens.Fade(*_fader, _faderAlpha, kFadeInDuration)->SetEase(Ease::Linear);
    _panel->SetLocalScale({kPanelClosedScale, kPanelClosedScale});
    // The panel takes 0.3 seconds and the fader 0.2, so done waits on the panel, the later to
    // finish.
    _tweens.Scale(*_panel, 1.0f, kPanelOpenDuration)->SetEase(Ease::OutBack).OnComplete(std::move(done));
}

void Popup::PlayHideTransition(std::function<void()> done) {
    Node& root = Root();
    StopTransitions();
    // A closing popup no longer takes taps, so a quick second tap reaches what is under it.
    root.EnsureGroup().blocksRaycasts = false;
    if (!_panel || !_fader) {
        _tweens.Fade(root, 0.0f, kFadeOutDuration)->SetEase(Ease::Linear).OnComplete(std::move(done));
        return;
    }
    _tweens.Fade(*_fader, 0.0f, kFadeOutDuration)->SetEase(Ease::Linear).OnComplete(std::move(done));
    // Shrinks from its present scale, so closing halfway through an opening does not jump.
    _tweens.Scale(*_panel, 0.0f, kFadeOutDuration)->SetEase(Ease::InBack);
}

void Popup::StopTransitions() {
    _tweens.Kill(&Root());
    if (_panel) {
        _tweens.Kill(_panel);
    }
    if (_fader) {
        _tweens.Kill(_fader);
    }
}

}  // namespace tenfold
