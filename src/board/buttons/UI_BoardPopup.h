#pragma once

#include <functional>

#include "board/buttons/BarArt.h"
#include "engine/Button.h"
#include "engine/FontLibrary.h"
#include "engine/Text.h"
#include "engine/tween/TweenManager.h"
#include "services/UIBehaviour.h"

namespace tenfold {

// The look and motion of the board's own popups: a dimmed background that fades in while a panel with a title
// band pops into place, with a close cross; the reverse on closing. The cross and the background go back.
class UI_BoardPopup : public UIBehaviour {
public:
    struct Parts {
        UISystem& uiSystem;
        TweenManager& tweens;
        FontLibrary& fonts;
        const BarArt& art;
        UINode& layer;
        UIStateBase& state;
    };

    UI_BoardPopup(const Parts& parts, const std::string& name, Vector2 panelSize);
    ~UI_BoardPopup() override;

    UINode& Panel() const { return *_panel; }
    Text& TitleView() const { return *_title; }
    Button& CloseButton() const { return *_closeButton; }
    Button& FaderButton() const { return *_fader; }

    static constexpr float kFadeDuration = 0.2f;
    static constexpr float kOpenDuration = 0.3f;
    static constexpr float kClosedScale = 0.7f;

protected:
    TweenManager& Tweens() const { return _tweens; }
    FontLibrary& Fonts() const { return _fonts; }
    void PlayShowTransition(std::function<void()> done) override;
    void PlayHideTransition(std::function<void()> done) override;

private:
    static UINode& MakeRoot(UINode& layer, const std::string& name);
    void StopMotions();

    TweenManager& _tweens;
    FontLibrary& _fonts;
    UINode& _layer;
    Button* _fader = nullptr;
    UINode* _panel = nullptr;
    Text* _title = nullptr;
    Button* _closeButton = nullptr;
};

}  // namespace tenfold
