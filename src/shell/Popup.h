#pragma once

#include <functional>

#include "engine/Image.h"
#include "engine/tween/TweenManager.h"
#include "services/UIBehaviour.h"

namespace tenfold {

// The game's base of its popups: the background fades in while the panel grows into place, and the reverse on
// close. Two optional callbacks set up with the popup run after the open and close transitions.
class Popup : public UIBehaviour {
public:
    Popup(UISystem& system, TweenManager& tweens, Node& root, std::vector<UIStateBase*> states);
    ~Popup() override;

    std::function<void()> _onOpenedEvent;
    std::function<void()> _onClosedEvent;

    void OnOpened() override;
    void OnClosed() override;

    static constexpr float kFadeInDuration = 0.2f;
    static constexpr float kFadeOutDuration = 0.18f;
    // The panel pops in from smaller, overshooting, and shrinks away on close. It is never see-through: a
    // see-through panel costs the software renderer several times as much to draw.
    static constexpr float kPanelOpenDuration = 0.3f;
    static constexpr float kPanelClosedScale = 0.7f;

protected:
    // The part that grows in on opening, and the dimmed background that fades in behind it. Without them the
    // whole popup fades.
    void SetPanel(Node& panel) { _panel = &panel; }
    void SetFader(Image& fader) {
        _fader = &fader;
        _faderAlpha = fader.GetColor().a;
    }
    TweenManager& Tweens() const { return _tweens; }

    void PlayShowTransition(std::function<void()> done) override;
    void PlayHideTransition(std::function<void()> done) override;

private:
    void StopTransitions();

    TweenManager& _tweens;
    Node* _panel = nullptr;
    Image* _fader = nullptr;
    float _faderAlpha = 1.0f;
};

}  // namespace tenfold
