#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/Button.h"
#include "engine/FontLibrary.h"
#include "flow/ScreenLock.h"
#include "progression/goals/DailyGoalsArt.h"
#include "progression/goals/GoalsManager.h"
#include "progression/goals/UI_DailyGoalRewardChestView.h"
#include "progression/goals/UI_DailyGoalView.h"
#include "progression/goals/UI_DailyGoalsChestsProgress.h"
#include "progression/goals/UI_DailyGoalsTimer.h"
#include "services/Popup.h"

namespace tenfold {

// The day's goals: the time left, the chests bar and one row per slot. Slots finished since the popup was last seen
// fill their bars one after another and open their chests; until the last has opened the screen stays locked and
// the popup cannot be closed, nor left by a slot's action. Opened by the game-over screen, it goes back by itself
// when told to.
class Popup_DailyGoals : public Popup {
public:
    struct Refs {
        Popup::Refs popup;
        FontLibrary& fonts;
        const DailyGoalsArt& art;
        LocalizationSystem& localization;
        RoutineRunner& routines;
        const Clock& clock;
        GoalsManager& goalsManager;
        IRewardedAds& ads;
        ScreenLock& screenLock;
        // The chest-opening popup, which each chest opens over this one.
        const Popup& chestPopup;
        DailyGoalChestRewardsEvent& onDailyGoalChestRewardsEvent;
        SimpleEvent& onChestClaimedEvent;
        // Set by whoever opens the popup in passing (the game-over screen): once the chests are open it goes back.
        BoolVariable& automaticallyHideDailyGoalsVariable;
        std::function<void()> playCompletionSound;
        std::function<void()> openDailyChallenge;
    };

    static constexpr Vector2 kPanelSize{960, 1330};
    static constexpr const char* kLockOwner = "Popup_DailyGoals";

    explicit Popup_DailyGoals(const Refs& refs);
    ~Popup_DailyGoals() override;

    void ActivateContent() override;
    void DeactivateContent() override;

    UI_DailyGoalView& GoalView(int slot) const { return *_goalViews.at(slot); }
    UI_DailyGoalsChestsProgress& ChestsProgress() const { return *_chestsProgress; }
    Text& TimerText() const { return *_timerText; }
    Text& TitleText() const { return *_title; }
    Button& CloseButton() const { return *_closeButton; }
    bool IsOpeningChests() const { return _refs.routines.IsRunning(_sequence); }

private:
    void ShowSlots();
    Routine OpenChests(int chests);
    int SlotsToOpen() const;
    void SetClosable(bool closable);

    Refs _refs;
    Text* _title = nullptr;
    Text* _timerText = nullptr;
    Button* _closeButton = nullptr;
    Button* _fader = nullptr;
    std::unique_ptr<UI_DailyGoalsTimer> _timer;
    std::unique_ptr<UI_DailyGoalRewardChestView> _rewardChest;
    std::unique_ptr<UI_DailyGoalsChestsProgress> _chestsProgress;
    std::vector<std::unique_ptr<UI_DailyGoalView>> _goalViews;
    RoutineHandle _sequence;
    RoutineHandle _afterVideo;
};

}  // namespace tenfold
