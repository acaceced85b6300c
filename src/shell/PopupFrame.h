#pragma once

#include "engine/Button.h"
#include "engine/FontLibrary.h"
#include "engine/Text.h"
#include "engine/UINode.h"
#include "shell/UIArt.h"

namespace tenfold {

// The look every popup of the game shares: the dimmed background, the shadowed panel with its title band, and the
// close cross.
struct PopupFrame {
    static constexpr float FaderAlpha = 0.62f;
    static constexpr float TitleBandHeight = 150.0f;
    static constexpr float TitleBandInset = 90.0f;
    static constexpr float TitleFontSize = 64.0f;
    static constexpr float CloseButtonSize = 124.0f;

    Button* fader = nullptr;
    UINode* panel = nullptr;
    Text* title = nullptr;

    // The background, the panel and the title band under `root`; the popup's content goes on the panel.
    static PopupFrame Build(UINode& root, FontLibrary& fonts, const UIArt& art, Vector2 panelSize, Vector2 panelOffset);
    // The cross at the panel's top-right corner, made after the content so it lies on top.
    static Button& AddCloseButton(UINode& panel, const UIArt& art);
};

}  // namespace tenfold
