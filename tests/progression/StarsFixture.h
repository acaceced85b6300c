/*
 * Builds a stars manager over test-owned variables, events and popup states, so a test can drive
 * it and read the outcome directly. Construction enables the manager first and announces ready
 * systems second, then passes one frame, so every test body begins after the start-up work.
 */
#pragma once

#include "ProgressionFixture.h"
#include "progression/StarsManager.h"
#include "services/Resource.h"

namespace tenfold {

// The stars manager on curve 3, 5 with two stars collected, started as the game starts it.
class StarsFixture : public ProgressionFixture {
protected:
    StarsFixture() {
        manager.OnEnable();
        onSystemsInitialized.Invoke();
        Frames(1);
    }

    NoStorage storage;
    Resource stars{storage, dispatcher, "stars", "stars", "icon_stars", 2};
    IntVariable level{dispatcher, "stars_level", 0};
    // Zero means not computed yet; the start replaces it with the curve's first entry, 3.
    IntVariable target{dispatcher, "stars_level_target", 0};
    IntArrayVariable curve{dispatcher, "stars_levels", {3, 5}};
    UIStatePopup fillState{ui, "StarChestFill"};
    UIStatePopup otherPopup{ui, "Other"};
    SimpleEvent onClaimed;
    StarsManager manager{{
        .currentStarsVariable = stars,
        .currentLevelVariable = level,
        .levelTargetStarsVariable = target,
        .starsLevelsVariable = curve,
        .starChestFillState = fillState,
        .emptyPopupState = ui.GetEmptyPopup(),
        .uiSystem = ui,
        .gameManager = gameManager,
        .routines = game.routines,
        .onGameCompletedEvent = game.onGameCompletedEvent,
        .onStarChestRewardsClaimedEvent = onClaimed,
        .onSystemsInitialized = onSystemsInitialized,
    }};
};

}  // namespace tenfold
