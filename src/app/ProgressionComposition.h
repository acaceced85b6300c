/*
 * Owns the state behind the player's progress and lends it out by reference. Saved values,
 * remotely configured values, conditions and events are members here, and the four managers at the
 * end are built on top of them, so the order of declaration is part of the design: whatever a
 * manager takes while being constructed has to stand above it. Other compositions reach the
 * managers, events and the player level through the accessors, and those references last as long
 * as this object does.
 */
#pragma once

#include <climits>
#include <memory>
#include <vector>

#include "app/Application.h"
#include "app/GameFlowComposition.h"
#include "app/NoThemesToUnlock.h"
#include "framework/ConfigurableVariables.h"
#include "framework/Stored.h"
#include "modes/Condition_IsDailyChallenge.h"
#include "modes/DailyChallengesManager.h"
#include "progression/Condition_EqualToInt.h"
#include "progression/Condition_GreaterThanOrEqual.h"
#include "progression/RewardsManager.h"
#include "progression/StarsManager.h"
#include "progression/XpManager.h"
#include "progression/starchest/StarChestArt.h"
#include "progression/starchest/UI_StarChestFillAnimation.h"
#include "services/UIStatePopup.h"

namespace tenfold {

// The daily challenges, the experience levels, the stars and the star chest, with every value they keep and the
// reward rules wired to today's counters of the game flow.
class ProgressionComposition {
public:
    // The conditions keep pointers to counters inside the flow, and members keep references into
    // the app, so both, like the three events, must outlive the composition.
    struct Refs {
        Application& app;
        GameFlowComposition& flow;
        SimpleEvent& onNewGameStartedEvent;
        SimpleEvent& onGameCompletedEvent;
        BoolEvent& onGameInitializedEvent;
    };

    explicit ProgressionComposition(Refs refs);
    // Not copyable, because the conditions and managers are given addresses of members of this
    // very object; a copy's would still lead to the original.
    ProgressionComposition(const ProgressionComposition&) = delete;
    ProgressionComposition& operator=(const ProgressionComposition&) = delete;
    ~ProgressionComposition();

    DailyChallengesManager& DailyChallenges() { return _dailyChallengesManager; }
    XpManager& Xp() { return _xpManager; }
    StarsManager& Stars() { return _starsManager; }
    RewardsManager& Rewards() { return _rewardsManager; }
    IntVariable& PlayerLevel() { return _playerLevelVariable; }
    StarChestRewardsEvent& StarChestRewardsGiven() { return _starChestRewardsEvent; }
    // Handed out for changing: the constructor fills the frame, glow and button pictures and
    // leaves the closed chest, the open chest and the star empty.
    StarChestArt& StarChestPictures() { return _starChestArt; }
    IThemeUnlocks& ThemeUnlocks() { return _noThemesToUnlock; }
    UI_StarChestFillAnimation& StarChestFill() { return *_starChestFill; }
    SimpleEvent& StarChestRewardsClaimed() { return _onStarChestRewardsClaimedEvent; }
    SimpleEvent& DailyChallengeGameCompleted() { return _onDailyChallengeGameCompletedEvent; }
    DateTimeEvent& DateChanged() { return _onDateChangedEvent; }
    ListVariable_String& CompletedDailyChallenges() { return _completedDailyChallengesVariable; }

private:
    Refs _refs;
    // These three references must stay above the variables, whose initialisers below use them;
    // moved further down, they would be read before being bound.
    Dispatcher& _dispatcher;
    IRemoteConfigSource& _remote;
    IStoredValueRegistry& _storage;

    Stored<DailyChallengeVariable> _dailyChallengeVariable{_storage, _dispatcher, "daily_challenge"};
    // The calendar opens at today after every start.
    DateTimeVariable _calendarSelectedDateVariable{_dispatcher, "calendar_selected_date"};
    Stored<ListVariable_String> _completedDailyChallengesVariable{_storage, _dispatcher, "completed_daily_challenges"};
    Stored<DateTimeVariable> _dailyChallengeLastPlayDayVariable{_storage, _dispatcher, "daily_challenge_last_play_day"};
    Stored<BoolVariable> _dailyChallengeUnlockedVariable{_storage, _dispatcher, "daily_challenge_unlocked", false};
    IntVariable_Configurable _dailyChallengeUnlockLevelConfig{_remote, _dispatcher, "daily_challenge_unlock_level", 3};

    // Two separate level counts, both given to the XP manager: this one starts at 0, the player
    // level at 1. The daily challenges manager gets the player level, next to the unlock level of
    // 3.
    Stored<IntVariable> _currentLevelVariable{_storage, _dispatcher, "xp_level", 0};
    Stored<IntVariable> _playerLevelVariable{_storage, _dispatcher, "player_level", 1};
    Stored<IntVariable> _currentXpVariable{_storage, _dispatcher, "xp_current", 0};
    Stored<IntVariable> _targetXpVariable{_storage, _dispatcher, "xp_target", 0};
    Stored<BoolVariable> _xpNewLevelReachedVariable{_storage, _dispatcher, "xp_new_level_reached", false};
    IntArrayVariable_Configurable _xpLevelsVariable{
        _remote, _dispatcher, "xp_levels", std::vector<std::int32_t>{60, 100, 150, 200, 250, 300, 400, 500}};
    XpRewardsDataVariable_Configurable _xpRewardsDataVariable{
        _remote, _dispatcher, "xp_rewards",
        XpRewardsData{.WinDeal = 20,
                      .WinDailyChallenge = 40,
                      .FirstWinOfDay = 50,
                      .SecondWinOfDay = 30,
                      .FewestMoveWinOfDay = 10,
                      .HighestScoreWinOfDay = 15,
                      .FastestWinOfDay = 10,
                      .WinWithinSeconds = 10,
                      .WinWithinMoves = 10}};
    // These two limits are compared with the finished game by the conditions below, which hold
    // their addresses, so they have to be declared before them.
    IntVariable_Configurable _xpWinWithinSecondsConfig{_remote, _dispatcher, "xp_win_within_seconds", 300};
    IntVariable_Configurable _xpWinWithinMovesConfig{_remote, _dispatcher, "xp_win_within_moves", 150};

    // The day's counters already hold the game just won when the rules are asked.
    Condition_IsDailyChallenge _isDailyChallengeCondition{&_dailyChallengeVariable, false};
    // With the game just won already counted, the first win makes the total 1 and meets this rule
    // alone; the second makes it 2 and meets the next one; a third meets neither.
    Condition_EqualToInt _isFirstWinOfDayCondition;
    Condition_EqualToInt _isSecondWinOfDayCondition;
    // The day's best already includes this game, so equality is what marks a new best. If the best
    // was 500, scoring 620 raises it to 620 and 620 >= 620 holds, while scoring 400 fails against
    // 500. A tie with the best holds too.
    Condition_GreaterThanOrEqual _isHighestScoreWinOfDayCondition;
    // Here the day's record is the left side, as fewer is better: with a record of 90 moves, a win
    // in 90 passes (90 >= 90) and one in 95 does not. The fastest win works alike.
    Condition_GreaterThanOrEqual _isFewestMoveWinOfDayCondition;
    Condition_GreaterThanOrEqual _isFastestWinOfDayCondition;
    // The limit is the left side, so it is inclusive: at 300 a time of 300 passes and 301 fails.
    Condition_GreaterThanOrEqual _isWinWithinSecondsCondition;
    Condition_GreaterThanOrEqual _isWinWithinMovesCondition;

    // The stars manager's own level and target, apart from the XP level and target above, though
    // its Refs also call this one currentLevelVariable.
    Stored<IntVariable> _starsLevelVariable{_storage, _dispatcher, "stars_level", 0};
    Stored<IntVariable> _starsLevelTargetVariable{_storage, _dispatcher, "stars_level_target", 0};
    IntArrayVariable_Configurable _starsLevelsVariable{_remote, _dispatcher, "stars_levels",
                                                       std::vector<std::int32_t>{3, 5, 5, 7, 10}};
    StarChestRewardsVariable_Configurable _starChestRewardsVariable{_remote, _dispatcher, "star_chest_rewards"};
    // Made before the stars manager, which opens it; it asks the managers only once shown.
    StarChestArt _starChestArt;
    // Held by pointer so that the destructor can remove it before the managers, although it has to
    // be built before them.
    std::unique_ptr<UI_StarChestFillAnimation> _starChestFill;

    SimpleEvent _onDailyChallengeGameCompletedEvent;
    DateTimeEvent _onDateChangedEvent;
    SimpleEvent _onStarChestRewardsClaimedEvent;
    StarChestRewardsEvent _starChestRewardsEvent;

    NoThemesToUnlock _noThemesToUnlock;
    // The managers stand last, so they are built after the values and events they take and
    // destroyed before them. The rewards manager closes the list because it is given the stars
    // manager.
    DailyChallengesManager _dailyChallengesManager;
    XpManager _xpManager;
    StarsManager _starsManager;
    RewardsManager _rewardsManager;

};

}  // namespace tenfold
