/*
 * Draws each shared picture in memory, uploads it as a texture and wraps it in a sprite. Pictures
 * that are stretched to different sizes also get a border taken from their corner radius, so
 * radius and border have to change together.
 */
#include "shell/UIArt.h"

#include "engine/RenderBackend.h"
#include "engine/ShapeArt.h"

namespace tenfold {
namespace {

constexpr float kPanelRadius = 56.0f;
constexpr float kButtonRadius = 44.0f;

// A button face over a darker lip, the way a pressable key looks from above.
PixelImage ButtonPicture(Color light, Color dark, Color lip) {
    constexpr int kWidth = 200;
    constexpr int kHeight = 150;
    constexpr int kLip = 12;
    // The lip fills the full 200 by 150 and the face is 12 shorter. Laid at the top, the face
    // leaves a strip of 12 of the lip showing below.
    PixelImage picture = ShapeArt::RoundedRect(kWidth, kHeight, kButtonRadius, {lip, lip});
    const PixelImage face = ShapeArt::RoundedRect(kWidth, kHeight - kLip, kButtonRadius, {light, dark}, 3.0f,
                                                  Color{1, 1, 1, 0.35f});
    ShapeArt::Compose(picture, face, 0, 0);
    // A soft shine across the upper half of the face.
    const PixelImage shine =
        ShapeArt::RoundedRect(kWidth - 24, (kHeight - kLip) / 2 - 8, kButtonRadius - 14,
                              {Color{1, 1, 1, 0.28f}, Color{1, 1, 1, 0.04f}});
    // The shine is 176 wide, so it keeps 12 free on each side, and 138 / 2 - 8 = 61 high, so from
    // 8 down it ends at 69, the middle of the face.
    ShapeArt::Compose(picture, shine, 12, 8);
    return picture;
}

}  // namespace

UIArt UIArt::Make(RenderBackend& backend) {
    UIArt art;
    const SpriteBorder panelBorder = ShapeArt::BorderFor(kPanelRadius);
    // At 160 wide the picture keeps 160 - 2 * 56 = 48 of straight edge between its rounded
    // corners, which leaves something to stretch.
    art.panel = Sprite::Whole(
        backend.CreateTexture(ShapeArt::RoundedRect(160, 400, kPanelRadius,
                                                    {Color::FromRgb(0xFFFDF7), Color::FromRgb(0xF1E6D2)}, 6.0f,
                                                    Color::FromRgb(0xE0CFAF))),
        panelBorder);
    // The blur widens the shadow's corners to a radius of 56 + 40 = 96. The border is taken for 56
    // + 60 = 116, so the soft falloff near the corners is kept out of the stretched middle.
    const float shadowBlur = 40.0f;
    art.panelShadow = Sprite::Whole(
        backend.CreateTexture(ShapeArt::SoftShadow(260, 500, kPanelRadius + shadowBlur, shadowBlur,
                                                   Color{0.0f, 0.02f, 0.05f, 0.55f})),
        ShapeArt::BorderFor(kPanelRadius + shadowBlur * 1.5f));
    art.titleBand = Sprite::Whole(
        backend.CreateTexture(ShapeArt::RoundedRect(200, 150, 44.0f,
                                                    {Color::FromRgb(0x3C7BD9), Color::FromRgb(0x2451A6)}, 5.0f,
                                                    Color::FromRgb(0x1C3F86))),
        ShapeArt::BorderFor(44.0f));
    // Both buttons come from ButtonPicture with the same size and radius, so one border serves
    // them.
    const SpriteBorder buttonBorder = ShapeArt::BorderFor(kButtonRadius);
    art.acceptButton = Sprite::Whole(backend.CreateTexture(ButtonPicture(
                                         Color::FromRgb(0x7ED957), Color::FromRgb(0x3FA535), Color::FromRgb(0x2A7A24))),
                                     buttonBorder);
    // The second colour, the bottom of the face, is also the plain fill that the popups use when
    // this sprite is empty; the accept button's green is paired in the same way.
    art.declineButton = Sprite::Whole(backend.CreateTexture(ButtonPicture(
                                          Color::FromRgb(0xFFB347), Color::FromRgb(0xF0772E), Color::FromRgb(0xB4501B))),
                                      buttonBorder);
    // This picture and the ones below are made without a border, so they scale as a whole.
    art.closeButton = Sprite::Whole(backend.CreateTexture(
        ShapeArt::Circle(128, {Color::FromRgb(0xFF6B5E), Color::FromRgb(0xD8342A)}, 7.0f, Color::White())));
    art.crossIcon = Sprite::Whole(backend.CreateTexture(ShapeArt::Cross(64, 13.0f, Color::White())));
    art.glow = Sprite::Whole(backend.CreateTexture(ShapeArt::Glow(64, Color{1.0f, 0.95f, 0.75f, 1.0f})));
    PixelImage back = ShapeArt::RoundedRect(300, 450, 26.0f, {Color::White(), Color::FromRgb(0xEDEDED)}, 3.0f,
                                            Color::FromRgb(0xBDBDBD));
    // An offset of 22 centres the inner field: 22 + 256 + 22 = 300 across and 22 + 406 + 22 = 450
    // down, an even pale rim.
    ShapeArt::Compose(back, ShapeArt::RoundedRect(256, 406, 16.0f, {Color::FromRgb(0x4069B8), Color::FromRgb(0x1F3A78)},
                                                  5.0f, Color::FromRgb(0xA9C0EC)),
                      22, 22);
    art.cardBack = Sprite::Whole(backend.CreateTexture(back));
    // The backdrop is drawn small, at a ratio of 9 to 16, and is meant to be scaled up.
    art.backdrop = Sprite::Whole(backend.CreateTexture(
        ShapeArt::Backdrop(270, 480, Color::FromRgb(0x1F7A4F), Color::FromRgb(0x0E4A30), 0.55f)));
    return art;
}

}  // namespace tenfold
