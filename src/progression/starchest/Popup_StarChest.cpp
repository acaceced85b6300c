/*
 * Wraps a StarChestPanel in a popup frame, reloads its progress on each activation and gives the
 * cross its own way out.
 */
#include "progression/starchest/Popup_StarChest.h"

namespace tenfold {

Popup_StarChest::Popup_StarChest(const Refs& refs)
    : Popup({.uiSystem = refs.panel.uiSystem, .tweens = refs.panel.tweens, .layer = refs.layer}, "Popup_StarChest"),
      _refs(refs),
      _texts(refs.panel.localizationSystem) {
    const PopupFrame frame = BuildFrame(refs.panel.fonts, refs.panel.art.frame, StarChestPanel::kPanelSize, {0, 0});
    _texts.Bind(*frame.title, "star_chest");
    _panel = std::make_unique<StarChestPanel>(*this, frame, refs.panel, false);
    _closeButton = &AddCloseButton(refs.panel.art.frame);
    // Clearing the listeners leaves CloseAll as the cross's one handler, whatever was attached
    // when the button was made.
    _closeButton->onClick.RemoveAllListeners();
    _closeButton->onClick.AddListener([this] { CloseAll(); });
}

Popup_StarChest::~Popup_StarChest() {
    Disable();
    _panel.reset();
}

void Popup_StarChest::ActivateContent() {
    _panel->Progress().ReloadView();
}

void Popup_StarChest::CloseAll() {
    // A click that comes while the popup is not on top must not close the states above it or deal
    // a game.
    if (!IsOnTop()) {
        return;
    }
    _refs.panel.uiSystem.OnBackAll();
    if (!_refs.gameManager.IsGameInProgress()) {
        _refs.gameManager.StartGame(true, GameTypes::Regular, kNewGamePlacement);
    }
}

}  // namespace tenfold
