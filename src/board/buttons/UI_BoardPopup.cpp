/*
 * Builds a popup's node tree under the given layer and moves it in and out. The constructor
 * creates the fader, the panel, its title band and the close button once, and keeps pointers to
 * those it needs later. Both transitions first stop running motions, then tween the fader and the
 * panel side by side, and hang done on one of the two tweens. Taps on the cross or the fader go to
 * the UISystem instead of starting the hide transition here.
 */
#include "board/buttons/UI_BoardPopup.h"

#include "services/UISystem.h"

namespace tenfold {
namespace {

constexpr float kFaderAlpha = 0.62f;
constexpr float kTitleBandHeight = 150.0f;
constexpr float kTitleBandInset = 90.0f;
constexpr float kCloseButtonSize = 124.0f;

}  // namespace

// Static because it runs while the base class is still being constructed, before this class has
// members to use.
UINode& UI_BoardPopup::MakeRoot(UINode& layer, const std::string& name) {
    auto& root = layer.AddChild<UINode>(name);
    root.Stretch();
    return root;
}

UI_BoardPopup::UI_BoardPopup(const Parts& parts, const std::string& name, Vector2 panelSize)
    : UIBehaviour(parts.uiSystem, MakeRoot(parts.layer, name), {&parts.state}),
      _tweens(parts.tweens),
      _fonts(parts.fonts),
      _layer(parts.layer) {
    auto& root = static_cast<UINode&>(Root());
    auto& fader = root.AddChild<Button>("Fader");
    fader.Stretch();
    fader.SetColor(Color{0.02f, 0.04f, 0.06f, kFaderAlpha});
    // A pressed scale of 1 keeps the background covering the screen while it is held down.
    fader.SetPressedScale(1.0f);
    _fader = &fader;

    auto& panel = root.AddChild<UINode>("Panel");
    panel.Place({0.5f, 0.5f}, {0, 30}, panelSize);
    _panel = &panel;
    auto& body = panel.AddChild<Image>("Body");
    body.Stretch();
    body.SetSprite(parts.art.popupPanel);
    body.SetType(ImageType::Sliced);
    // White leaves the sprite's own colours alone; without a sprite the tint gives a plain
    // coloured panel. The band and the close button do the same.
    body.SetColor(parts.art.popupPanel.IsValid() ? Color::White() : Color::FromRgb(0xFFFDF7));
    // The panel takes taps, so only the dimmed background around it closes the popup.
    body.SetRaycastTarget(true);

    auto& band = panel.AddChild<Image>("TitleBand");
    band.SetAnchors({0, 1}, {1, 1});
    band.SetAnchoredPosition({0, -12});
    // The anchors span the panel's width, so the negative width is a margin: a panel 900 wide gets
    // a band of 900 - 2 * 90 = 720.
    band.SetSizeDelta({-2 * kTitleBandInset, kTitleBandHeight});
    band.SetSprite(parts.art.popupTitleBand);
    band.SetType(ImageType::Sliced);
    band.SetColor(parts.art.popupTitleBand.IsValid() ? Color::White() : Color::FromRgb(0x5A32B8));
    auto& title = band.AddChild<Text>(_fonts, "Title");
    title.Stretch(40, 16, 40, 10);
    title.SetFontSize(64);
    title.SetFace(FontFace::SansBold);
    title.SetWrap(false);
    title.SetAutoShrink(true);
    title.SetShadow(Color{0, 0, 0, 0.35f}, {0, -5});
    _title = &title;

    auto& close = panel.AddChild<Button>("Close");
    close.Place({1, 1}, {-30, -30}, {kCloseButtonSize, kCloseButtonSize});
    close.SetSprite(parts.art.closeButton);
    close.SetColor(parts.art.closeButton.IsValid() ? Color::White() : Color::FromRgb(0xD8342A));
    auto& cross = close.AddChild<Image>("Cross");
    cross.Place({0.5f, 0.5f}, {0, 0}, {kCloseButtonSize * 0.46f, kCloseButtonSize * 0.46f});
    cross.SetSprite(parts.art.crossIcon);
    _closeButton = &close;

    // The listeners capture the UISystem itself through this reference, not the popup, so they
    // don't depend on a local of the constructor.
    UISystem& system = uiSystem;
    for (Button* closer : {_closeButton, _fader}) {
        closer->onClick.AddListener([&system] { system.OnBack(); });
    }
}

// Motions stop first because they act on nodes below the root, which leaves the layer last.
UI_BoardPopup::~UI_BoardPopup() {
    StopMotions();
    Disable();
    _layer.DetachChild(Root());
}

// Undoes what a hide left behind: taps are taken again, and both start values are set afresh. done
// hangs on the panel's scale, as it runs 0.3 s against the fade's 0.2 s.
void UI_BoardPopup::PlayShowTransition(std::function<void()> done) {
    StopMotions();
    Root().EnsureGroup().blocksRaycasts = true;
    _fader->SetAlpha(0.0f);
    _tweens.Fade(*_fader, kFaderAlpha, kFadeDuration)->SetEase(Ease::Linear);
    _panel->SetLocalScale({kClosedScale, kClosedScale});
    _tweens.Scale(*_panel, 1.0f, kOpenDuration)->SetEase(Ease::OutBack).OnComplete(std::move(done));
}

// Starts from the current alpha and scale, so closing halfway through opening doesn't jump. The
// panel shrinks to 0, not to kClosedScale, which is just where opening starts.
void UI_BoardPopup::PlayHideTransition(std::function<void()> done) {
    StopMotions();
    // A closing popup no longer takes taps, so a quick second tap reaches what is under it.
    Root().EnsureGroup().blocksRaycasts = false;
    _tweens.Fade(*_fader, 0.0f, kFadeDuration)->SetEase(Ease::Linear).OnComplete(std::move(done));
    _tweens.Scale(*_panel, 0.0f, kFadeDuration)->SetEase(Ease::InBack);
}

// Tweens are killed by target, so a new tween on another node must be added here too.
void UI_BoardPopup::StopMotions() {
    _tweens.Kill(_fader);
    _tweens.Kill(_panel);
}

}  // namespace tenfold
