/*
 * Builds the shared popup look as nodes under a given root: a full-screen fader button, then the
 * panel with its optional shadow, body, title band and title. Siblings are added from back to
 * front, so the order of the AddChild calls matters. No click is handled here; the caller adds
 * listeners to the fader and the close button. The returned pointers refer to nodes in the tree
 * and do not own them.
 */
#include "services/PopupFrame.h"

#include "engine/Image.h"

namespace tenfold {
namespace {

// White leaves a picture's own colours untinted; without a picture, the plain colour fills the
// block.
Color SpriteOr(const Sprite& sprite, Color plain) {
    return sprite.IsValid() ? Color::White() : plain;
}

}  // namespace

PopupFrame PopupFrame::Build(UINode& root, FontLibrary& fonts, const PopupFrameArt& art, Vector2 panelSize,
                             Vector2 panelOffset) {
    PopupFrame frame;
    auto& fader = root.AddChild<Button>("Fader");
    fader.Stretch();
    fader.SetColor(Color{0.02f, 0.04f, 0.06f, FaderAlpha});
    // A pressed scale of 1 keeps the fader covering the whole screen while it is held down.
    fader.SetPressedScale(1.0f);
    frame.fader = &fader;

    auto& panel = root.AddChild<UINode>("Panel");
    panel.Place({0.5f, 0.5f}, panelOffset, panelSize);
    frame.panel = &panel;

    if (art.hasShadow) {
        auto& shadow = panel.AddChild<Image>("Shadow");
        // Negative insets push the shadow out beyond the panel's edges.
        shadow.Stretch(-70, -90, -70, -50);
        shadow.SetSprite(art.panelShadow);
        shadow.SetType(ImageType::Sliced);
        // The panel covers the shadow's middle.
        shadow.SetFillCenter(false);
        shadow.SetColor(SpriteOr(art.panelShadow, Color{0, 0, 0, 0.3f}));
    }

    auto& body = panel.AddChild<Image>("Body");
    body.Stretch();
    body.SetSprite(art.panel);
    body.SetType(ImageType::Sliced);
    body.SetColor(SpriteOr(art.panel, art.panelColor));
    // The panel takes taps, so only the dimmed background around it closes the popup.
    body.SetRaycastTarget(true);

    auto& band = panel.AddChild<Image>("TitleBand");
    band.SetAnchors({0, 1}, {1, 1});
    band.SetPivot({0.5f, 0.5f});
    // The band's centre sits 12 below the panel's top edge, so of its 150 height 63 stands above
    // the edge and 87 below.
    band.SetAnchoredPosition({0, -12});
    // The anchors span the panel's width, so the delta is taken off it: a panel 900 wide gets a
    // band of 900 - 180 = 720.
    band.SetSizeDelta({-2 * TitleBandInset, TitleBandHeight});
    band.SetSprite(art.titleBand);
    band.SetType(ImageType::Sliced);
    band.SetColor(SpriteOr(art.titleBand, art.titleBandColor));

    auto& title = band.AddChild<Text>(fonts, "Title");
    title.Stretch(40, 16, 40, 10);
    title.SetFontSize(TitleFontSize);
    title.SetFace(FontFace::SansBold);
    title.SetWrap(false);
    title.SetAutoShrink(true);
    title.SetShadow(Color{0, 0, 0, 0.35f}, {0, -5});
    frame.title = &title;
    return frame;
}

Button& PopupFrame::AddCloseButton(UINode& panel, const PopupFrameArt& art) {
    auto& close = panel.AddChild<Button>("Close");
    close.Place({1, 1}, {-30, -30}, {CloseButtonSize, CloseButtonSize});
    close.SetSprite(art.closeButton);
    close.SetColor(SpriteOr(art.closeButton, Color::FromRgb(0xD8342A)));
    auto& cross = close.AddChild<Image>("Cross");
    cross.Place({0.5f, 0.5f}, {0, 0}, {CloseButtonSize * 0.46f, CloseButtonSize * 0.46f});
    cross.SetSprite(art.crossIcon);
    return close;
}

}  // namespace tenfold
