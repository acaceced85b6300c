/*
 * Builds the body the star chest popups share inside a frame that is already made. The nodes hang
 * under the frame's panel, while this object owns the progress view and the description component
 * that write to them. The description is made as a component of the popup passed as owner.
 */
#include "progression/starchest/StarChestPanel.h"

namespace tenfold {

StarChestPanel::StarChestPanel(UIBehaviour& owner, const PopupFrame& frame, const Refs& refs, bool showPreviousState) {
    auto& area = frame.panel->AddChild<UINode>("Content");
    // The 200 units kept free at the bottom are the description's space: its box is centred at 130
    // and 140 tall, so it spans 60 to 200 and just touches this area.
    area.Stretch(0, 200, 0, PopupFrame::TitleBandHeight);
    _progress = std::make_unique<StarsProgressView>(StarsProgressView::Refs{.starsManager = refs.starsManager,
                                                                            .rewardsManager = refs.rewardsManager,
                                                                            .uiSystem = refs.uiSystem,
                                                                            .tweens = refs.tweens,
                                                                            .routines = refs.routines,
                                                                            .fonts = refs.fonts,
                                                                            .art = refs.art},
                                                    area, showPreviousState);

    auto& description = frame.panel->AddChild<Text>(refs.fonts, "Description");
    description.Place({0.5f, 0}, {0, 130}, {780, 140});
    description.SetFontSize(44);
    description.SetColor(StarChestArt::kTextColor);
    description.SetAutoShrink(true);
    // A plain pointer, since the text node belongs to the frame's panel and must not be deleted
    // here.
    _descriptionText = &description;
    _description = std::make_unique<UI_StarChestDescription>(
        owner, UI_StarChestDescription::Refs{.text = description,
                                             .starsManager = refs.starsManager,
                                             .currentStarsVariable = refs.currentStarsVariable,
                                             .localizationSystem = refs.localizationSystem});
}

}  // namespace tenfold
