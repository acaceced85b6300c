/*
 * Drives a popup from opening to closing and plays its motions. Open activates the popup's state
 * and Close goes back through the UI system, while the two transition methods animate the nodes
 * and report the end through done. OnClosed then starts the next waiting opening, so each close
 * releases at most one. Every transition first stops the tweens of the one before, since both work
 * on the same nodes.
 */
#include "services/Popup.h"

#include "engine/Text.h"
#include "services/UISystem.h"

namespace tenfold {
namespace {

// An inactive child is skipped with everything under it, but the starting node's own active flag
// is not checked.
void PrepareTextsUnder(const Node& node) {
    if (const auto* text = dynamic_cast<const Text*>(&node)) {
        text->Prepare();
    }
    for (const auto& child : node.Children()) {
        if (child->ActiveSelf()) {
            PrepareTextsUnder(*child);
        }
    }
}

}  // namespace

UINode& Popup::MakeRoot(UINode& layer, const std::string& name) {
    auto& root = layer.AddChild<UINode>(name);
    root.Stretch();
    // Taps anywhere on the screen stop at the popup, so what lies beneath never answers them.
    root.SetRaycastTarget(true);
    // Nor does it change while the popup is open, as a rule: the screen draws it from a kept picture then.
    root.SetKeepsWhatIsBeneath(true);
    return root;
}

// The root is made while the base is being constructed, which is why MakeRoot is static and uses
// only its arguments. The base receives the address of _state before that member exists, so its
// constructor may keep the pointer but must not use what it points to.
Popup::Popup(const Refs& refs, const std::string& name)
    : UIBehaviour(refs.uiSystem, MakeRoot(refs.layer, name), {&_state}),
      _state(refs.uiSystem, name),
      _tweens(refs.tweens),
      _layer(refs.layer),
      _rootNode(static_cast<UINode&>(Root())) {}

Popup::~Popup() {
    // Motions stop first, while their nodes are still in the tree; the root is detached last, so
    // the layer must outlive the popup.
    StopTransitions();
    Disable();
    _layer.DetachChild(_rootNode);
}

PopupFrame Popup::BuildFrame(FontLibrary& fonts, const PopupFrameArt& art, Vector2 panelSize, Vector2 panelOffset) {
    const PopupFrame frame = PopupFrame::Build(_rootNode, fonts, art, panelSize, panelOffset);
    frame.fader->onClick.AddListener([this] { Close(); });
    SetPanel(*frame.panel);
    // Records the background's present alpha as the target of later fades, so this must come
    // before a show transition sets it to 0.
    SetFader(*frame.fader);
    return frame;
}

Button& Popup::AddCloseButton(const PopupFrameArt& art) {
    // Needs a panel, so BuildFrame or SetPanel must have run before.
    Button& close = PopupFrame::AddCloseButton(*_panel, art);
    close.onClick.AddListener([this] { Close(); });
    return close;
}

bool Popup::IsOnTop() const {
    return uiSystem.CurrentState() == &_state;
}

void Popup::Open(std::function<void()> prepare) {
    if (IsShown()) {
        // An opening without a prepare function is queued as well, as an empty function, and still
        // takes its turn.
        _queuedOpenings.push_back(std::move(prepare));
        return;
    }
    if (prepare) {
        prepare();
    }
    _state.Activate();
}

void Popup::Close() {
    if (IsOnTop()) {
        uiSystem.OnBack();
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
    // The closed event above may have opened the popup again; the queue then waits for the next
    // close.
    if (!_queuedOpenings.empty() && !IsShown()) {
        auto next = std::move(_queuedOpenings.front());
        _queuedOpenings.pop_front();
        Open(std::move(next));
    }
}

void Popup::PrepareOpeningTexts() const {
    // A popup not yet open is left out of the layout pass, and its texts would be fitted to empty rectangles.
    if (auto* layer = dynamic_cast<UINode*>(_rootNode.Parent())) {
        _rootNode.Layout(layer->LocalRect());
    }
    PrepareTextsUnder(_rootNode);
}

void Popup::PlayShowTransition(std::function<void()> done) {
    StopTransitions();
    CanvasGroup& group = _rootNode.EnsureGroup();
    group.blocksRaycasts = true;
    const float delay = _opensUnseenForAFrame ? kHeldFrame : 0.0f;
    // Without both parts the root fades as a whole. A duration of 0 finishes at once, calling done
    // before this method returns and ignoring the held frame.
    if (!_panel || !_fader) {
        if (_fadeInDuration <= 0.0f) {
            group.alpha = 1.0f;
            done();
            return;
        }
        group.alpha = 0.0f;
        _tweens.Fade(_rootNode, 1.0f, _fadeInDuration)
            ->SetEase(Ease::Linear)
            .SetDelay(delay)
            .OnComplete(std::move(done));
        return;
    }
    if (_opensUnseenForAFrame) {
        // Shown whole from the next frame on, where the motion has gone one frame as it would have in this one.
        group.alpha = 0.0f;
        _tweens.Fade(_rootNode, 1.0f, kHeldFrame)->SetDelay(kHeldFrame);
    } else {
        group.alpha = 1.0f;
    }
    _fader->SetAlpha(0.0f);
    _tweens.Fade(*_fader, _faderAlpha, kFadeInDuration)->SetEase(Ease::Linear).SetDelay(delay);
    // Set on every show, because closing leaves the panel at scale 0.
    _panel->SetLocalScale({kPanelClosedScale, kPanelClosedScale});
    // Completion hangs on the panel because its motion is the longer one: 0.3 seconds against 0.2
    // for the background, with the same delay.
    _tweens.Scale(*_panel, 1.0f, kPanelOpenDuration)
        ->SetEase(Ease::OutBack)
        .SetDelay(delay)
        .OnComplete(std::move(done));
}

void Popup::PlayHideTransition(std::function<void()> done) {
    StopTransitions();
    // Turned off as closing starts, not when it ends; the next show transition turns it on again.
    _rootNode.EnsureGroup().blocksRaycasts = false;
    if (!_panel || !_fader) {
        if (_fadeOutDuration <= 0.0f) {
            done();
            return;
        }
        _tweens.Fade(_rootNode, 0.0f, _fadeOutDuration)->SetEase(Ease::Linear).OnComplete(std::move(done));
        return;
    }
    // Both tweens last 0.18 seconds, so one completion callback is enough; a longer panel motion
    // would need to carry done itself.
    _tweens.Fade(*_fader, 0.0f, kFadeOutDuration)->SetEase(Ease::Linear).OnComplete(std::move(done));
    _tweens.Scale(*_panel, 0.0f, kFadeOutDuration)->SetEase(Ease::InBack);
}

// Covers the nodes the transitions animate; a transition that moves another node must have it
// stopped here too.
void Popup::StopTransitions() {
    _tweens.Kill(&_rootNode);
    if (_panel) {
        _tweens.Kill(_panel);
    }
    if (_fader) {
        _tweens.Kill(_fader);
    }
}

}  // namespace tenfold
