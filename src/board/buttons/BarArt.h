#pragma once

#include <vector>

#include "engine/PixelImage.h"
#include "engine/Sprite.h"
#include "services/PopupFrame.h"

namespace tenfold {

class RenderBackend;

// The pictures of the board's two bars, drawn in code once: button faces, the white glyphs on them, badges and the
// bars' backgrounds. Painting takes a tenth of a second and needs no renderer, so it can run on any thread; making
// the textures from the paint is quick and belongs to the main thread. Without a renderer (unit tests) every sprite
// is empty and the views fall back to plain blocks of colour.
struct BarArt {
    Sprite barBackground;
    Sprite statChip;

    Sprite undoFace;
    Sprite hintFace;
    Sprite wandFace;
    Sprite wildCardsFace;
    Sprite autocompleteFace;
    Sprite menuFace;

    Sprite undoGlyph;
    Sprite hintGlyph;
    Sprite wandGlyph;
    Sprite wildCardsGlyph;
    Sprite autocompleteGlyph;
    Sprite menuGlyph;

    Sprite scoreGlyph;
    Sprite movesGlyph;
    Sprite timeGlyph;
    // The ring of the share of the deal done: its dark groove and the bright band that fills it.
    Sprite completionTrack;
    Sprite completionFill;

    Sprite counterBadge;
    Sprite advertBadge;
    Sprite flare;
    Sprite pointerGlyph;
    Sprite pointingHand;

    Sprite popupPanel;
    Sprite popupTitleBand;
    Sprite popupButton;
    Sprite closeButton;
    Sprite crossIcon;

    // One painted picture and the sprite it becomes.
    struct Picture {
        Sprite BarArt::*slot = nullptr;
        PixelImage image;
        SpriteBorder border;
    };
    using Pictures = std::vector<Picture>;

    static Pictures Paint();
    static BarArt Upload(RenderBackend* backend, const Pictures& pictures);
    static BarArt Make(RenderBackend* backend) { return Upload(backend, backend ? Paint() : Pictures{}); }
    // The board's popups: a cream panel without a shadow under a purple title band.
    PopupFrameArt FrameArt() const {
        return {popupPanel, popupTitleBand, closeButton, crossIcon, false, {}, Color::FromRgb(0xFFFDF7),
                Color::FromRgb(0x5A32B8)};
    }
};

}  // namespace tenfold
