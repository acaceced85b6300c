#include "progression/starchest/UI_StarChestFillAnimation.h"

namespace tenfold {

UI_StarChestFillAnimation::UI_StarChestFillAnimation(const Refs& refs)
    : Popup({.uiSystem = refs.uiSystem, .tweens = refs.tweens, .layer = refs.layer}, "StarChestFill"),
      _refs(refs),
      _texts(refs.localizationSystem) {
    const PopupFrame frame = BuildFrame(refs.fonts, refs.art.frame, kPanelSize, {0, 0});
    frame.fader->SetInteractable(false);
    _fader = frame.fader;
    _texts.Bind(*frame.title, "star_chest");
    SetClosesOnBackKey(false);

    auto& area = frame.panel->AddChild<UINode>("Content");
    area.Stretch(0, 200, 0, PopupFrame::TitleBandHeight);
    _progress = std::make_unique<StarsProgressView>(StarsProgressView::Refs{.starsManager = refs.starsManager,
                                                                            .rewardsManager = refs.rewardsManager,
                                                                            .uiSystem = refs.uiSystem,
                                                                            .tweens = refs.tweens,
                                                                            .routines = refs.routines,
                                                                            .fonts = refs.fonts,
                                                                            .art = refs.art},
                                                    area, true);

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
    _onOpenedEvent = [this] { _progress->AnimateProgress(); };
}

UI_StarChestFillAnimation::~UI_StarChestFillAnimation() {
    Disable();
    _description.reset();
    _progress.reset();
}

void UI_StarChestFillAnimation::ActivateContent() {
    // Over the game-over screen its own dimming already lies beneath.
    _fader->SetActive(!_refs.gameManager.IsGameCompleted);
    _progress->ReloadView();
}

}  // namespace tenfold
