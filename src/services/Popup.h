#pragma once

#include <deque>
#include <functional>
#include <string>

#include "engine/Image.h"
#include "engine/UINode.h"
#include "engine/tween/TweenManager.h"
#include "services/PopupFrame.h"
#include "services/UIBehaviour.h"
#include "services/UIStatePopup.h"

namespace tenfold {

// The base of every popup of the game, whatever folder it lives in. A popup owns its state and a root that
// covers the screen on the popups layer; while it is shown the root takes every tap, so nothing beneath it
// answers, and the newest popup lies over the ones opened before it. Only the popup on top closes, by its cross,
// its dimmed background or the back key.
//
// Motion: with a panel and a dimmed background (PopupFrame), the background fades in while the panel pops into
// place, and the reverse on closing; without them the whole popup fades. A closing popup no longer takes taps, so
// a quick second tap reaches what is under it.
//
// Opening a popup that is open already never replaces what it shows: that opening waits until the popup has
// closed, and then the popup opens again with it, in the order the openings were asked for.
class Popup : public UIBehaviour {
public:
    struct Refs {
        UISystem& uiSystem;
        TweenManager& tweens;
        // The popup's root is made here and taken out again with the popup.
        UINode& layer;
    };

    // `name` names both the root node and the state.
    Popup(const Refs& refs, const std::string& name);
    ~Popup() override;

    // Run after the open and close motions, when set.
    std::function<void()> _onOpenedEvent;
    std::function<void()> _onClosedEvent;

    UIStatePopup& State() { return _state; }
    bool IsOnTop() const;
    std::size_t QueuedOpenings() const { return _queuedOpenings.size(); }

    // Opens the popup over whatever is shown, `prepare` first setting up what it shows; while the popup is open
    // the opening waits its turn.
    void Open(std::function<void()> prepare = {});
    // Goes back, when this popup is the one on top.
    void Close();

    bool ClosesOnBackKey() const override { return _closesOnBackKey; }
    void OnOpened() override;
    void OnClosed() override;

    static constexpr float kFadeInDuration = 0.2f;
    static constexpr float kFadeOutDuration = 0.18f;
    // The panel pops in from smaller, overshooting, and shrinks away on close. It is never see-through: a
    // see-through panel costs the software renderer several times as much to draw.
    static constexpr float kPanelOpenDuration = 0.3f;
    static constexpr float kPanelClosedScale = 0.7f;
    // One frame at the game's rate: how long a popup that opens unseen stays so.
    static constexpr float kHeldFrame = 1.0f / 60.0f;

protected:
    UINode& RootNode() const { return _rootNode; }
    TweenManager& Tweens() const { return _tweens; }
    // The shared frame on the root, as the popup's panel and background; the background closes the popup.
    PopupFrame BuildFrame(FontLibrary& fonts, const PopupFrameArt& art, Vector2 panelSize, Vector2 panelOffset);
    // The frame's cross, which closes the popup; made after the content so it lies on top.
    Button& AddCloseButton(const PopupFrameArt& art);
    // The part that pops in on opening, and the dimmed background that fades in behind it.
    // The dimmed background is kept with what lies beneath once it has faded in.
    void SetPanel(UINode& panel) {
        _panel = &panel;
        panel.SetKeepsWhatIsBeneath(true);
    }
    void SetFader(Image& fader) {
        _fader = &fader;
        _faderAlpha = fader.GetColor().a;
    }
    // For a popup without a panel: how long the whole of it takes to fade in and out; 0 is at once.
    void SetFadeDurations(float fadeIn, float fadeOut) {
        _fadeInDuration = fadeIn;
        _fadeOutDuration = fadeOut;
    }
    // A popup that waits for the player's choice, or for the game, keeps the back key from closing it.
    void SetClosesOnBackKey(bool closes) { _closesOnBackKey = closes; }
    // The frame a popup opens in lays it out and fits its texts; its motion's first frame redraws the whole screen.
    // A popup that opens over a busy screen, where the two would not fit in one frame, stays unseen in that frame
    // and starts its motion in the next.
    void SetOpensUnseenForAFrame(bool held) { _opensUnseenForAFrame = held; }
    // Lays the popup out and fits every text it shows now, in the frame it opens in unseen, rather than in the
    // first frame of its motion.
    void PrepareOpeningTexts() const;

    void PlayShowTransition(std::function<void()> done) override;
    void PlayHideTransition(std::function<void()> done) override;

private:
    static UINode& MakeRoot(UINode& layer, const std::string& name);
    void StopTransitions();

    UIStatePopup _state;
    TweenManager& _tweens;
    UINode& _layer;
    UINode& _rootNode;
    Image* _fader = nullptr;
    UINode* _panel = nullptr;
    float _faderAlpha = 1.0f;
    float _fadeInDuration = kFadeInDuration;
    float _fadeOutDuration = kFadeOutDuration;
    bool _closesOnBackKey = true;
    bool _opensUnseenForAFrame = false;
    std::deque<std::function<void()>> _queuedOpenings;
};

}  // namespace tenfold
