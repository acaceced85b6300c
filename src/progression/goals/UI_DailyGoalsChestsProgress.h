#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/Image.h"
#include "engine/RoutineRunner.h"
#include "engine/tween/TweenManager.h"
#include "framework/Events.h"
#include "progression/RewardEvents.h"
#include "progression/goals/DailyGoalsArt.h"
#include "progression/goals/GoalsManager.h"

namespace tenfold {

// The bar of the day's chests along the top of the goals popup. Each slot shown as collected moves the bar on to the
// next chest, which then opens: its reward goes out through the chest channel with where the chest stands, and the
// bar waits until that chest's popup has gone before the next.
class UI_DailyGoalsChestsProgress {
public:
    struct Refs {
        UINode& parent;
        const DailyGoalsArt& art;
        TweenManager& tweens;
        RoutineRunner& routines;
        GoalsManager& goalsManager;
        DailyGoalChestRewardsEvent& onDailyGoalChestRewardsEvent;
        SimpleEvent& onChestClaimedEvent;
        std::function<bool()> isChestPopupOnTop;
    };

    static constexpr Vector2 kSize{760, 200};
    static constexpr float kChestSize = 170.0f;
    static constexpr float kBarDuration = 0.5f;
    static constexpr float kDelayBeforeChest = 0.5f;
    static constexpr float kAfterChest = 2.0f;

    explicit UI_DailyGoalsChestsProgress(const Refs& refs);
    UI_DailyGoalsChestsProgress(const UI_DailyGoalsChestsProgress&) = delete;
    UI_DailyGoalsChestsProgress& operator=(const UI_DailyGoalsChestsProgress&) = delete;
    ~UI_DailyGoalsChestsProgress();

    void Activate();
    void Deactivate();

    UINode& Root() const { return *_root; }
    Image& BarFill() const { return *_fill; }
    Image& ChestView(int chestId) const { return *_chests.at(chestId); }
    bool IsOpeningChest() const { return _refs.routines.IsRunning(_reward); }

private:
    void ReloadChests();
    void OnCollectedChanged();
    Routine RewardRoutine();
    float Share(int collected) const;

    Refs _refs;
    UINode* _root = nullptr;
    Image* _fill = nullptr;
    std::vector<Image*> _chests;
    RoutineHandle _reward;
    std::vector<ScopedSubscription> _subscriptions;
};

}  // namespace tenfold
