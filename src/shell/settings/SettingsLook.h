#pragma once

#include <string>

#include "engine/Button.h"
#include "engine/FontLibrary.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/Toggle.h"
#include "shell/UIArt.h"

namespace tenfold {

// The parts the settings, languages and rate popups are drawn with, so they look of one family.
namespace SettingsLook {

inline constexpr Color kLabelColor = Color::FromRgb(0x4A4458);
inline constexpr Color kChoiceColor = Color::FromRgb(0xE6E1F0);
inline constexpr Color kChosenColor = Color::FromRgb(0x2F66C4);
inline constexpr Color kSwitchOffColor = Color::FromRgb(0xB9B4C4);
inline constexpr Color kSwitchOnColor = Color::FromRgb(0x3C9A5F);
inline constexpr Color kSeparatorColor = Color{0.16f, 0.25f, 0.55f, 0.15f};
inline constexpr float kCaptionFontSize = 50.0f;

// A button with one caption on the game's accept or decline picture.
struct CaptionButton {
    Button* button;
    Text* caption;
};
CaptionButton MakeCaptionButton(UINode& parent, FontLibrary& fonts, const UIArt& art, bool accept,
                                const std::string& name);

// An on/off switch: a pill that turns green when on, with its knob at the left when off and at the right when on.
struct Switch {
    Toggle* toggle;
    Image* onKnob;
    Image* offKnob;
};
Switch MakeSwitch(UINode& parent, const std::string& name);

// A label in the settings' own colour, left-aligned, that shrinks rather than overflows.
Text& MakeLabel(UINode& parent, FontLibrary& fonts, const std::string& name, float fontSize);

}  // namespace SettingsLook

}  // namespace tenfold
