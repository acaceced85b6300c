/*
 * Builds the two text-bearing parts that the menu screens share, adding each to the parent node it
 * is given and handing back plain pointers or a reference for further placing. Callers bind the
 * words and set the position themselves.
 */
#include "shell/menu/MenuLook.h"

namespace tenfold {
namespace MenuLook {
namespace {

constexpr float kCaptionMargin = 30.0f;
// The caption sits on the button's face, above its lip.
constexpr float kCaptionLift = 12.0f;

}  // namespace

CaptionButton MakeCaptionButton(UINode& parent, FontLibrary& fonts, const Sprite& sprite, Color fallback,
                                Vector2 size, float fontSize, Color textColor, const std::string& name) {
    auto& button = parent.AddChild<Button>(name);
    button.SetSprite(sprite);
    button.SetType(ImageType::Sliced);
    // White leaves the picture's own colours as they are; the fallback colour is for a button with
    // no picture to tint.
    button.SetColor(sprite.IsValid() ? Color::White() : fallback);
    button.SetSizeDelta(size);
    button.SetPressedScale(0.96f);
    auto& caption = button.AddChild<Text>(fonts, "Caption");
    caption.Stretch(kCaptionMargin, kCaptionLift, kCaptionMargin, 0.0f);
    caption.SetFontSize(fontSize);
    caption.SetFace(FontFace::SansBold);
    caption.SetColor(textColor);
    caption.SetWrap(false);
    caption.SetAutoShrink(true);
    // Red alone tells light text from dark: white (1.0) gets the shadow, kDarkTextColor (0x3A,
    // about 0.23) does not.
    if (textColor.r > 0.5f) {
        caption.SetShadow(kShadowColor, {0, -4});
    }
    return {&button, &caption};
}

Text& MakeText(UINode& parent, FontLibrary& fonts, const std::string& name, float fontSize, Color color) {
    auto& text = parent.AddChild<Text>(fonts, name);
    text.SetFontSize(fontSize);
    text.SetColor(color);
    text.SetWrap(false);
    text.SetAutoShrink(true);
    return text;
}

}  // namespace MenuLook
}  // namespace tenfold
