#pragma once

#include "engine/Sprite.h"
#include "services/PopupFrame.h"

namespace tenfold {

class RenderBackend;

// The shared pictures of the game's panels and buttons, drawn in code once at start-up. Without a renderer (unit
// tests) every sprite is empty and views draw plain blocks of their colours.
struct UIArt {
    Sprite panel;
    Sprite panelShadow;
    Sprite titleBand;
    Sprite acceptButton;
    Sprite declineButton;
    Sprite closeButton;
    Sprite crossIcon;
    Sprite glow;
    Sprite cardBack;
    Sprite backdrop;

    static UIArt Make(RenderBackend& backend);
    // The shell's popups: a shadowed panel under a blue title band.
    PopupFrameArt FrameArt() const {
        return {panel, titleBand, closeButton, crossIcon, true, panelShadow, Color::White(), Color::FromRgb(0x2F66C4)};
    }
};

}  // namespace tenfold
