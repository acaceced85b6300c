#include "shell/Popup.h"

namespace tenfold {

Popup::Popup(UISystem& system, TweenManager& tweens, Node& root, std::vector<UIStateBase*> states)
    : UIBehaviour(system, root, std::move(states)), _tweens(tweens) {}

Popup::~Popup() {
    _tweens.Kill(&Root());
    if (_panel) {
        _tweens.Kill(_panel);
    }
}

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
    _tweens.Kill(&root);
    CanvasGroup& group = root.EnsureGroup();
    group.alpha = 0.0f;
    group.blocksRaycasts = true;
    _tweens.Fade(root, 1.0f, kFadeInDuration)->SetEase(Ease::Linear);
    if (_panel) {
        _tweens.Kill(_panel);
        _panel->SetLocalScale({kPanelClosedScale, kPanelClosedScale});
        _tweens.Scale(*_panel, 1.0f, kPanelOpenDuration)->SetEase(Ease::OutBack).OnComplete(std::move(done));
    } else {
        _tweens.Delay(kFadeInDuration, std::move(done));
    }
}

void Popup::PlayHideTransition(std::function<void()> done) {
    Node& root = Root();
    _tweens.Kill(&root);
    // A closing popup no longer takes taps, so a quick second tap reaches what is under it.
    root.EnsureGroup().blocksRaycasts = false;
    _tweens.Fade(root, 0.0f, kFadeOutDuration)->SetEase(Ease::Linear).OnComplete(std::move(done));
    if (_panel) {
        _tweens.Kill(_panel);
        _tweens.Scale(*_panel, 0.92f, kFadeOutDuration)->SetEase(Ease::InQuad);
    }
}

}  // namespace tenfold
