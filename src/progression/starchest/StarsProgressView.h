#pragma once

#include "engine/FontLibrary.h"
#include "engine/Image.h"
#include "engine/RoutineRunner.h"
#include "engine/Text.h"
#include "engine/tween/TweenManager.h"
#include "progression/RewardsManager.h"
#include "progression/StarsManager.h"
#include "progression/starchest/StarChestArt.h"
#include "services/UISystem.h"

namespace tenfold {

// The star chest with its bar and count, "3/5". It shows the stars as they are, or as they were just before the
// latest change, so a screen can fill it from there; a full level shakes the chest, which then opens.
// The game-over screen hosts one in its star area; the chest's fill popup and information popup hold one each.
class StarsProgressView {
public:
    struct Refs {
        StarsManager& starsManager;
        RewardsManager& rewardsManager;
        UISystem& uiSystem;
        TweenManager& tweens;
        RoutineRunner& routines;
        FontLibrary& fonts;
        const StarChestArt& art;
    };

    // The view is made under `parent`, centred, `kSize` large.
    StarsProgressView(const Refs& refs, UINode& parent, bool showPreviousState);
    StarsProgressView(const StarsProgressView&) = delete;
    StarsProgressView& operator=(const StarsProgressView&) = delete;
    ~StarsProgressView();

    // Count, target and bar at once.
    void ReloadView();
    // A full level reads as full, "5/5", before it rolls over.
    void ReloadViewIfFilled();
    // Fills the bar from where it stands; a full level then shakes the chest and opens it, anything else goes back
    // one UI state a second later.
    void AnimateProgress();
    // The stars as they are, with the chest's picture, whichever state the view was made to show.
    void ShowCurrent();
    // Fills the bar from where it stands to the stars as they are, and stays: a screen that shows the stars before
    // a game shows the game's star arrive.
    void FillToCurrent();
    // Shakes the chest; once still, goes back one UI state if asked to, gives the chest and hides it.
    void AnimateAndGiveRewards(bool goBack);
    // For a screen that gives the view one row rather than its own square: the chest at the row's left end, as tall
    // as the row, and the bar with its star and count filling the rest.
    void LayOutInRow(Vector2 size);

    UINode& Root() const { return _root; }
    Image& Chest() const { return *_chest; }
    Image& BarFill() const { return *_barFill; }
    Text& CountText() const { return *_count; }

    static constexpr Vector2 kSize{760, 360};
    static constexpr float kFillDuration = 0.33f;
    static constexpr float kTextDelay = 0.33f;
    static constexpr float kBackDelay = 1.0f;
    static constexpr float kShakeDegrees = 10.0f;
    static constexpr float kShakeDuration = 0.5f;
    static constexpr int kShakeVibrato = 10;
    static constexpr float kShakeElasticity = 1.0f;

private:
    void ApplyArt();
    // Still, whole and in its picture, whatever shook or opened it before.
    void ShowChestAtRest();
    void Show(int count, int target);
    void ShowFull(int target);
    // Leaving the screen: going back after a fill, or opening a full level's chest.
    Routine Progress(bool leave);
    void StopAnimations();

    Refs _refs;
    UINode& _root;
    bool _showPreviousState;
    Image* _chest = nullptr;
    Image* _barTrack = nullptr;
    Image* _barFill = nullptr;
    Image* _star = nullptr;
    Text* _count = nullptr;
    RoutineHandle _progress;
};

}  // namespace tenfold
