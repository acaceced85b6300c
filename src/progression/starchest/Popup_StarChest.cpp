#include "progression/starchest/Popup_StarChest.h"

namespace tenfold {

Popup_StarChest::Popup_StarChest(const Refs& refs)
    : Popup({.uiSystem = refs.uiSystem, .tweens = refs.tweens, .layer = refs.layer}, "Popup_StarChest"),
      _refs(refs),
      _texts(refs.localizationSystem) {
    const PopupFrame frame = BuildFrame(refs.fonts, refs.art.frame, kPanelSize, {0, 0});
    _texts.Bind(*frame.title, "star_chest");

    auto& area = frame.panel->AddChild<UINode>("Content");
    area.Stretch(0, 200, 0, PopupFrame::TitleBandHeight);
    _progress = std::make_unique<StarsProgressView>(StarsProgressView::Refs{.starsManager = refs.starsManager,
                                                                            .rewardsManager = refs.rewardsManager,
                                                                            .uiSystem = refs.uiSystem,
                                                                            .tweens = refs.tweens,
                                                                            .routines = refs.routines,
                                                                            .fonts = refs.fonts,
                                                                            .art = refs.art},
                                                    area, false);

    auto& description = frame.panel->AddChild<Text>(refs.fonts, "Description");
    description.Place({0.5f, 0}, {0, 130}, {780, 140});
    description.SetFontSize(44);
    description.SetColor(StarChestArt::kTextColor);
    description.SetAutoShrink(true);
    _descriptionText = &description;
    _description = std::make_unique<UI_StarChestDescription>(
        *this, UI_StarChestDescription::Refs{.text = description,
                                             .starsManager = refs.starsManager,
                                             .currentStarsVariable = refs.currentStarsVariable,
                                             .localizationSystem = refs.localizationSystem});
    _closeButton = &AddCloseButton(refs.art.frame);
    _closeButton->onClick.RemoveAllListeners();
    _closeButton->onClick.AddListener([this] { CloseAll(); });
}

Popup_StarChest::~Popup_StarChest() {
    Disable();
    _description.reset();
    _progress.reset();
}

void Popup_StarChest::ActivateContent() {
    _progress->ReloadView();
}

void Popup_StarChest::CloseAll() {
    if (!IsOnTop()) {
        return;
    }
    _refs.uiSystem.OnBackAll();
    if (!_refs.gameManager.IsGameInProgress()) {
        _refs.gameManager.StartGame(true, GameTypes::Regular, kNewGamePlacement);
    }
}

}  // namespace tenfold
