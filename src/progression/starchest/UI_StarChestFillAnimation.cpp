/*
 * Hosts the star chest panel in a popup that plays by itself: activation resets the panel to the
 * earlier stars, and the opened event then starts the fill, whose routine also closes the popup.
 */
#include "progression/starchest/UI_StarChestFillAnimation.h"

namespace tenfold {

UI_StarChestFillAnimation::UI_StarChestFillAnimation(const Refs& refs)
    : Popup({.uiSystem = refs.panel.uiSystem, .tweens = refs.panel.tweens, .layer = refs.layer}, "StarChestFill"),
      _refs(refs),
      _texts(refs.panel.localizationSystem) {
    const PopupFrame frame = BuildFrame(refs.panel.fonts, refs.panel.art.frame, StarChestPanel::kPanelSize, {0, 0});
    frame.fader->SetInteractable(false);
    _fader = frame.fader;
    _texts.Bind(*frame.title, "star_chest");
    SetClosesOnBackKey(false);
    _panel = std::make_unique<StarChestPanel>(*this, frame, refs.panel, true);
    _onOpenedEvent = [this] { _panel->Progress().AnimateProgress(); };
}

UI_StarChestFillAnimation::~UI_StarChestFillAnimation() {
    // Disabled while the panel still exists, because the panel's description is a component of
    // this popup.
    Disable();
    _panel.reset();
}

void UI_StarChestFillAnimation::ActivateContent() {
    // Over the game-over screen its own dimming already lies beneath.
    _fader->SetActive(!_refs.gameManager.IsGameCompleted);
    _panel->Progress().ReloadView();
}

}  // namespace tenfold
