#pragma once

#include <memory>
#include <vector>

#include "app/Application.h"
#include "app/MenuComposition.h"
#include "board/buttons/TopBar.h"
#include "engine/AudioData.h"
#include "flow/ScreenLock.h"
#include "framework/ConfigurableVariables.h"
#include "framework/Stored.h"
#include "progression/goals/DailyGoalsArt.h"
#include "progression/goals/GoalsManager.h"
#include "progression/goals/Popup_DailyGoalChestOpening.h"
#include "progression/goals/Popup_DailyGoals.h"
#include "progression/goals/UIButton_Goals_Game.h"
#include "progression/goals/UI_Menu_Goals.h"
#include "services/IRewardedAds.h"
#include "shell/menu/IMenuPanelFeature.h"

namespace tenfold {

// The daily goals: the slots and counters they keep, their remote preset and chest coins, the manager, the goals
// popup with its chest popup, the button on the board's top bar and the panel on the main menu.
class GoalsComposition : private IMenuPanelFeature {
public:
    struct Refs {
        Application& app;
        const IGameSession& gameManager;
        ScreenLock& screenLock;
        IRewardedAds& ads;
        TopBar& topBar;
        MenuComposition& menu;
        SimpleEvent& onGameCompletedEvent;
        SimpleEvent& onDailyChallengeGameCompletedEvent;
        SimpleEvent& onRewardedVideoWatchedEvent;
        // Today's challenge, for a goal of winning it.
        std::function<void()> openDailyChallenge;
    };

    explicit GoalsComposition(const Refs& refs);
    GoalsComposition(const GoalsComposition&) = delete;
    GoalsComposition& operator=(const GoalsComposition&) = delete;
    ~GoalsComposition() override;

    GoalsManager& Manager() { return _goalsManager; }
    Popup_DailyGoals& GoalsPopup() { return *_goalsPopup; }
    // At the end of a game: goals to collect open the popup, which closes by itself once their chests are paid.
    bool OpenGoalsToCollect();
    Popup_DailyGoalChestOpening& ChestPopup() { return *_chestPopup; }
    UIButton_Goals_Game& GameButton() { return *_gameButton; }
    UI_Menu_Goals& MenuEntry() { return *_menuEntry; }
    // Set before opening the goals popup in passing (the game-over screen): it goes back once its chests are open.
    BoolVariable& AutomaticallyHideDailyGoals() { return _automaticallyHideDailyGoalsVariable; }
    DailyGoalChestRewardsEvent& ChestRewardsGiven() { return _onDailyGoalChestRewardsEvent; }
    const DailyGoalsArt& Art() const { return _art; }

    static constexpr const char* kChestAddresses[DailyGoalsArt::kChestKinds] = {
        "Goals/chest_bronze.png", "Goals/chest_silver.png", "Goals/chest_golden.png"};
    static constexpr const char* kOpenChestAddresses[DailyGoalsArt::kChestKinds] = {
        "Goals/chest_bronze_open.png", "Goals/chest_silver_open.png", "Goals/chest_golden_open.png"};
    static constexpr const char* kCoinAddress = "GameOver/coin.png";

private:
    bool IsEnabled() const override { return true; }
    SimpleEvent& OnChanged() override { return _neverChanges; }
    void LoadPictures();
    void OpenGoals() { _goalsPopup->Open(); }

    Refs _refs;
    Dispatcher& _dispatcher;
    IRemoteConfigSource& _remote;
    IStoredValueRegistry& _storage;

    GoalsPresetVariable_Configurable _goalsPresetVariable;
    IntArrayVariable_Configurable _chestsCoinsRewardsVariable{_remote, _dispatcher, "daily_goals_chests_coins",
                                                              std::vector<std::int32_t>{50, 100, 200}};
    Stored<GoalGroupVariable> _slot0Variable{_storage, _dispatcher, "daily_goals_slot_0"};
    Stored<GoalGroupVariable> _slot1Variable{_storage, _dispatcher, "daily_goals_slot_1"};
    Stored<GoalGroupVariable> _slot2Variable{_storage, _dispatcher, "daily_goals_slot_2"};
    // The goals' own day, apart from the daily challenges' and the analytics'.
    Stored<DateTimeVariable> _lastPlayDayVariable{_storage, _dispatcher, "daily_goals_last_play_day"};
    Stored<IntVariable> _dailyGamesWonVariable{_storage, _dispatcher, "daily_goals_games_won", 0};
    Stored<IntVariable> _dailyChallengesGamesWonVariable{_storage, _dispatcher, "daily_goals_daily_challenges_won", 0};
    Stored<IntVariable> _dailyVideoWatchedVariable{_storage, _dispatcher, "daily_goals_videos_watched", 0};
    Stored<BoolVariable> _hasNewNotificationsVariable{_storage, _dispatcher, "daily_goals_new_notifications", false};
    Stored<IntArrayVariable> _collectedGoalsVariable{_storage, _dispatcher, "daily_goals_collected"};
    BoolVariable _automaticallyHideDailyGoalsVariable{_dispatcher, "automatically_hide_daily_goals", false};

    DailyGoalChestRewardsEvent _onDailyGoalChestRewardsEvent;
    SimpleEvent _onChestClaimedEvent;
    SimpleEvent _neverChanges;
    DailyGoalsArt _art;
    AudioData _completionSound;
    AudioData _openChestSound;
    GoalsManager _goalsManager;
    std::unique_ptr<Popup_DailyGoalChestOpening> _chestPopup;
    std::unique_ptr<Popup_DailyGoals> _goalsPopup;
    std::unique_ptr<UIButton_Goals_Game> _gameButton;
    std::unique_ptr<UI_Menu_Goals> _menuEntry;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace tenfold
