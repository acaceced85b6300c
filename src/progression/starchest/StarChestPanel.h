#pragma once

#include <memory>

#include "progression/starchest/StarsProgressView.h"
#include "progression/starchest/UI_StarChestDescription.h"
#include "services/PopupFrame.h"
#include "services/UIBehaviour.h"

namespace tenfold {

// What both star chest popups show under their title: the chest with its stars, and the line saying how many are
// still missing.
class StarChestPanel {
public:
    struct Refs {
        UISystem& uiSystem;
        TweenManager& tweens;
        RoutineRunner& routines;
        FontLibrary& fonts;
        const StarChestArt& art;
        LocalizationSystem& localizationSystem;
        StarsManager& starsManager;
        RewardsManager& rewardsManager;
        Resource& currentStarsVariable;
    };

    // Made in `frame`'s panel; with `showPreviousState` the chest opens on the stars as they were before the latest
    // change, so that it can fill from there.
    StarChestPanel(UIBehaviour& owner, const PopupFrame& frame, const Refs& refs, bool showPreviousState);

    StarsProgressView& Progress() const { return *_progress; }
    Text& Description() const { return *_descriptionText; }

    static constexpr Vector2 kPanelSize{920, 860};

private:
    Text* _descriptionText = nullptr;
    std::unique_ptr<StarsProgressView> _progress;
    std::unique_ptr<UI_StarChestDescription> _description;
};

}  // namespace tenfold
