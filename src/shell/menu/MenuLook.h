#pragma once

#include <string>

#include "engine/Button.h"
#include "engine/FontLibrary.h"
#include "engine/Text.h"
#include "engine/UINode.h"

namespace tenfold {

// The parts the menu and the debug popup are drawn with.
namespace MenuLook {

inline constexpr Color kTitleColor = Color::White();
inline constexpr Color kDarkTextColor = Color::FromRgb(0x3A3448);
inline constexpr Color kShadowColor = Color{0, 0, 0, 0.3f};

struct CaptionButton {
    Button* button;
    Text* caption;
};

// A button on a sliced picture (or a block of `fallback` without one) with one centred caption that shrinks
// rather than overflows.
CaptionButton MakeCaptionButton(UINode& parent, FontLibrary& fonts, const Sprite& sprite, Color fallback,
                                Vector2 size, float fontSize, Color textColor, const std::string& name);

// A line of text, centred, that shrinks rather than overflows.
Text& MakeText(UINode& parent, FontLibrary& fonts, const std::string& name, float fontSize, Color color);

}  // namespace MenuLook

}  // namespace tenfold
