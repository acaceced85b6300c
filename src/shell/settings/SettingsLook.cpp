/*
 * Makes the shared controls of the settings popups from plain nodes and returns pointers or
 * references to the parts that callers still have to place, fill or switch. Colours and sizes are
 * set here, while behaviour such as listeners is left to the caller.
 */
#include "shell/settings/SettingsLook.h"

namespace tenfold::SettingsLook {
namespace {

constexpr Vector2 kSwitchSize{170, 86};
constexpr float kKnobInset = 9.0f;

}  // namespace

CaptionButton MakeCaptionButton(UINode& parent, FontLibrary& fonts, const UIArt& art, bool accept,
                                const std::string& name) {
    auto& button = parent.AddChild<Button>(name);
    const Sprite& sprite = accept ? art.acceptButton : art.declineButton;
    button.SetSprite(sprite);
    button.SetType(ImageType::Sliced);
    // Without a picture the button would not show whether it accepts or declines, so a flat colour
    // tells the two apart.
    if (!sprite.IsValid()) {
        button.SetColor(accept ? Color::FromRgb(0x3FA535) : Color::FromRgb(0xF0772E));
    }
    auto& caption = button.AddChild<Text>(fonts, "Caption");
    caption.Stretch(28, 10, 28, 10);
    caption.SetFontSize(kCaptionFontSize);
    caption.SetFace(FontFace::SansBold);
    caption.SetWrap(false);
    caption.SetAutoShrink(true);
    caption.SetShadow(Color{0, 0, 0, 0.3f}, {0, -4});
    return {&button, &caption};
}

Switch MakeSwitch(UINode& parent, const std::string& name) {
    auto& toggle = parent.AddChild<Toggle>(name);
    toggle.Place({1, 0.5f}, {-kSwitchSize.x / 2, 0}, kSwitchSize);
    toggle.SetColor(kSwitchOffColor);
    toggle.SetPressedScale(1.0f);
    toggle.Checkmark().Stretch();
    toggle.Checkmark().SetColor(kSwitchOnColor);
    // The knob is 86 - 2 * 9 = 68 across. Its centre lies 9 + 34 = 43 in from the right end when
    // on and from the left end when off.
    const float knob = kSwitchSize.y - 2 * kKnobInset;
    auto& onKnob = toggle.AddChild<Image>("KnobOn");
    onKnob.Place({1, 0.5f}, {-kKnobInset - knob / 2, 0}, {knob, knob});
    auto& offKnob = toggle.AddChild<Image>("KnobOff");
    offKnob.Place({0, 0.5f}, {kKnobInset + knob / 2, 0}, {knob, knob});
    // The knobs take no touches, so a tap on one still reaches the toggle beneath. Both are left
    // showing here; UIToggle_Setting_Bool hides the one that does not apply.
    for (Image* each : {&onKnob, &offKnob}) {
        each->SetColor(Color::White());
        each->SetRaycastTarget(false);
    }
    return {&toggle, &onKnob, &offKnob};
}

Text& MakeLabel(UINode& parent, FontLibrary& fonts, const std::string& name, float fontSize) {
    auto& label = parent.AddChild<Text>(fonts, name);
    label.SetFontSize(fontSize);
    label.SetColor(kLabelColor);
    label.SetAlignment(TextAlignment::Left);
    label.SetWrap(false);
    label.SetAutoShrink(true);
    return label;
}

}  // namespace tenfold::SettingsLook
