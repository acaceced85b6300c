#pragma once

#include <functional>
#include <memory>

#include "engine/FontLibrary.h"
#include "engine/Image.h"
#include "engine/RoutineRunner.h"
#include "engine/Text.h"
#include "engine/tween/TweenManager.h"
#include "progression/goals/GoalsManager.h"
#include "progression/goals/UIButton_DailyGoalAction.h"
#include "services/LocalizationSystem.h"

namespace tenfold {

// One slot of the goals popup: what finishes it, how far it is, and its action button. A slot finished since it was
// last shown fills its bar in front of the player, after the earlier slots' chests have opened, and then counts as
// collected, which opens its chest.
class UI_DailyGoalView {
public:
    struct Refs {
        UINode& parent;
        FontLibrary& fonts;
        LocalizationSystem& localization;
        TweenManager& tweens;
        RoutineRunner& routines;
        GoalsManager& goalsManager;
        UISystem& uiSystem;
        IRewardedAds& ads;
        std::function<bool()> isGoalsPopupOnTop;
        std::function<void()> playCompletionSound;
        std::function<void()> openDailyChallenge;
        std::function<void()> onVideoWatched;
    };

    static constexpr Vector2 kSize{880, 230};
    static constexpr float kWaitForEarlierChest = 2.0f;
    static constexpr float kDelayBeforeFill = 0.5f;
    static constexpr float kFillDuration = 0.5f;
    static constexpr float kSoundDelay = 0.4f;
    static constexpr int kLastDescriptionKey = 5;

    UI_DailyGoalView(const Refs& refs, int id);
    UI_DailyGoalView(const UI_DailyGoalView&) = delete;
    UI_DailyGoalView& operator=(const UI_DailyGoalView&) = delete;
    ~UI_DailyGoalView();

    void Activate();
    void Deactivate();

    // "Win 3 games or Watch 2 videos", from the goals' own keys.
    static std::string Description(const GoalsGroup& group, const LocalizationSystem& localization);

    UINode& Root() const { return *_root; }
    Text& DescriptionText() const { return *_description; }
    Text& ProgressText() const { return *_progressText; }
    Image& ProgressFill() const { return *_fill; }
    Node& Checkmark() const { return *_checkmark; }
    UIButton_DailyGoalAction& Action() const { return *_action; }
    bool IsRevealing() const { return _routines.IsRunning(_reveal); }

private:
    void Build(const Refs& refs);
    Routine Reveal(const Goal& goal);
    void ShowState();
    void ShowLook(bool completed);
    int EarlierSlotsToOpen() const;

    int _id;
    GoalsManager& _goalsManager;
    LocalizationSystem& _localization;
    TweenManager& _tweens;
    RoutineRunner& _routines;
    std::function<bool()> _isGoalsPopupOnTop;
    std::function<void()> _playCompletionSound;
    UINode* _root = nullptr;
    Image* _background = nullptr;
    Image* _star = nullptr;
    Text* _starText = nullptr;
    Node* _checkmark = nullptr;
    Text* _description = nullptr;
    Image* _fill = nullptr;
    Text* _progressText = nullptr;
    std::unique_ptr<UIButton_DailyGoalAction> _action;
    RoutineHandle _reveal;
};

}  // namespace tenfold
