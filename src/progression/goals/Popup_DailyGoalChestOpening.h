#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/FontLibrary.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "framework/Events.h"
#include "progression/RewardEvents.h"
#include "progression/goals/DailyGoalsArt.h"
#include "progression/goals/UI_DailyGoalChestOpeningAnimation.h"
#include "services/LocalizationSystem.h"
#include "services/Popup.h"

namespace tenfold {

// Opens over the goals popup for each chest the day's slots earn: the chest flies in from the chests bar, opens,
// shows what it holds, pays it and goes back to the goals.
class Popup_DailyGoalChestOpening : public Popup {
public:
    struct Refs {
        Popup::Refs popup;
        FontLibrary& fonts;
        const DailyGoalsArt& art;
        LocalizationSystem& localization;
        RoutineRunner& routines;
        DailyGoalChestRewardsEvent& onDailyGoalChestRewardsEvent;
        // Raised once the chest's rewards have been paid.
        SimpleEvent& onChestClaimedEvent;
        std::function<void()> playOpenSound;
    };

    static constexpr float kCollectDelay = 0.25f;
    static constexpr float kRewardShowTime = 0.8f;

    explicit Popup_DailyGoalChestOpening(const Refs& refs);
    ~Popup_DailyGoalChestOpening() override;

    void ActivateContent() override;
    void DeactivateContent() override;

    Image& ChestImage() const { return *_chest; }
    Text& TitleText() const { return *_title; }
    Text& RewardText() const { return *_rewardText; }
    UINode& RewardSlot() const { return *_rewardSlot; }
    Image& CoinIcon() const { return *_coinIcon; }
    bool IsCollected() const { return _collected; }
    int ChestId() const { return _chestId; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void OnChestRewards(int chestId, Vector2 position, const ResourceRewards& rewards);
    void ShowRewards();
    void Collect();
    void PayAtOnce();
    // Tells the chests bar once that this chest has paid.
    void Claim();
    Routine CollectRoutine();

    Refs _refs;
    Image* _chest = nullptr;
    Text* _title = nullptr;
    UINode* _rewardSlot = nullptr;
    Image* _coinIcon = nullptr;
    Text* _rewardText = nullptr;
    std::unique_ptr<UI_DailyGoalChestOpeningAnimation> _animation;
    int _chestId = 0;
    Vector2 _startPosition;
    ResourceRewards _rewards;
    bool _collected = false;
    bool _claimed = false;
    int _flightsLeft = 0;
    RoutineHandle _collect;
    ScopedSubscription _rewardsSubscription;
};

}  // namespace tenfold
