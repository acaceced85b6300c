#pragma once

#include <memory>

#include "flow/GameManager.h"
#include "progression/starchest/StarsProgressView.h"
#include "progression/starchest/UI_StarChestDescription.h"
#include "services/LocalizedTexts.h"
#include "services/Popup.h"

namespace tenfold {

// The popup in which stars won as a reward fill the chest: it opens on the stars as they were, fills the bar to
// where they are now and, when the level is full, shakes the chest open; otherwise it closes by itself a second
// later. It waits for its animation, so neither the back key nor a tap beside it closes it.
class UI_StarChestFillAnimation : public Popup {
public:
    struct Refs {
        UISystem& uiSystem;
        TweenManager& tweens;
        RoutineRunner& routines;
        FontLibrary& fonts;
        const StarChestArt& art;
        UINode& layer;
        LocalizationSystem& localizationSystem;
        StarsManager& starsManager;
        RewardsManager& rewardsManager;
        Resource& currentStarsVariable;
        const GameManager& gameManager;
    };

    explicit UI_StarChestFillAnimation(const Refs& refs);
    ~UI_StarChestFillAnimation() override;

    void ActivateContent() override;

    StarsProgressView& Progress() const { return *_progress; }
    Text& Description() const { return *_descriptionText; }
    const Image& Fader() const { return *_fader; }

    static constexpr Vector2 kPanelSize{920, 860};

private:
    Refs _refs;
    LocalizedTexts _texts;
    Image* _fader = nullptr;
    Text* _descriptionText = nullptr;
    std::unique_ptr<StarsProgressView> _progress;
    std::unique_ptr<UI_StarChestDescription> _description;
};

}  // namespace tenfold
