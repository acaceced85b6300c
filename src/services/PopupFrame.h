#pragma once

#include "engine/Button.h"
#include "engine/Color.h"
#include "engine/FontLibrary.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "engine/UINode.h"

namespace tenfold {

// The pictures a frame is drawn with. Without pictures (unit tests) the panel, the band and the cross are plain
// blocks of these colours.
struct PopupFrameArt {
    Sprite panel;
    Sprite titleBand;
    Sprite closeButton;
    Sprite crossIcon;
    // A soft shadow round the panel, for frames that have one.
    bool hasShadow = false;
    Sprite panelShadow;
    Color panelColor = Color::White();
    Color titleBandColor = Color::FromRgb(0x2F66C4);
};

// The look popups share: the dimmed background, the panel with its title band, and the close cross.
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
    static PopupFrame Build(UINode& root, FontLibrary& fonts, const PopupFrameArt& art, Vector2 panelSize,
                            Vector2 panelOffset);
    // The cross at the panel's top-right corner, made after the content so it lies on top.
    static Button& AddCloseButton(UINode& panel, const PopupFrameArt& art);
};

}  // namespace tenfold
