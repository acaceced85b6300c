#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/AssetStore.h"
#include "engine/AudioDevice.h"
#include "engine/AudioData.h"
#include "engine/PointerInput.h"
#include "engine/Scene.h"
#include "flow/ScreenLock.h"
#include "flow/StatisticsManager.h"
#include "framework/Condition.h"
#include "framework/RemoteConfigSource.h"
#include "services/Resource_HardCurrency.h"
#include "services/UIState.h"
#include "services/UIStatePassivePopup.h"
#include "services/UIStatePopup.h"
#include "services/UISystem.h"
#include "shell/gameover/GameOverCoins.h"
#include "shell/gameover/Popup_GameOver.h"
#include "shell/gameover/UI_GameOver_AnimationsHandler.h"

namespace tenfold::gameover_test {

// Keeps nothing, in place of the player's storage.
struct NoStorage : IStoredValueRegistry {
    // Nothing is registered, so what one test changes is not kept for the next.
    void Track(IStoredValue&) override {}
    void Untrack(IStoredValue&) override {}
};

// Handed to the experience manager as its daily-challenge condition. It is separate from
// StandInDaily, so a daily game needs both this switched on and the other set active.
struct SwitchCondition : Condition {
    bool on = false;
    bool IsValid() const override { return on; }
};

struct NoRemote : IRemoteConfigSource {
    // No key has a remote value, so the configurable rewards keep the defaults given to them, 20
    // and 40.
    std::optional<std::string> GetValue(const std::string&) const override { return std::nullopt; }
    BoolEvent& OnFetch() override { return onFetch; }
    BoolEvent onFetch;
};

struct StandInDaily : IDailyChallengeState {
    bool active = false;
    bool IsActive() const override { return active; }
    int Seed() const override { return 0; }
    void CompleteChallenge() override {}
};

// One object serves the popup, the ceremony, the statistics and the experience, so a flag set
// through one is seen by the others.
struct StandInGame : IGameOverGame, IGameSession {
    int seed = 11;
    GameModes mode = GameModes::OneSuit;
    int moves = 150;
    bool claimed = false;
    int newGames = 0;
    int Seed() const override { return seed; }
    GameModes Mode() const override { return mode; }
    int Moves() const override { return moves; }
    bool IsGameRewardsClaimed() const override { return claimed; }
    void SetGameRewardsClaimed(bool value) override { claimed = value; }
    void StartNewGame() override { ++newGames; }
    // Does not follow StandInJourneys::journey; a journey scenario is set there while this stays
    // false.
    bool IsJourneyGame() const override { return false; }
    void StopTimer() override {}
};

// The journeys event as a later issue will bring it, answering as each scenario says.
struct StandInJourneys : IJourneysSystem {
    bool journey = false;
    bool won = false;
    bool levelHasKey = false;
    // Differs from the 20 of a deal and the 40 of a daily challenge, so the experience gained
    // tells which reward was used.
    int xpReward = 15;
    // Not owned. The methods that log use it without a check, so it must point at a list before
    // they are called.
    std::vector<std::string>* calls = nullptr;
    bool IsJourneyGame() const override { return journey; }
    bool IsJourneyGameWon() const override { return won; }
    int GetXpReward() const override { return xpReward; }
    bool CurrentLevelHasKey() const override { return levelHasKey; }
    void StartCurrentLevel() override { calls->push_back("journey:start_level"); }
    void ShowJourneyEventMap() override { calls->push_back("journey:map"); }
    void TryShowNewEventStartedPopup() override { calls->push_back("journey:new_event?"); }
};

struct StandInJigsaw : IJigsawSystem {
    bool mode = false;
    std::vector<std::string>* calls = nullptr;
    bool IsJigsawMode() const override { return mode; }
    void OpenJigsawPopup() override { calls->push_back("jigsaw:open"); }
};

// The house adverts as the ceremony sees them: an interstitial that is either shown (and closed by the test) or
// not, and a rewarded advert that is ready or not and answers as told.
struct StandInAds : IInterstitialAds, IRewardedAds {
    bool adsOn = true;
    bool rewardedReady = true;
    bool rewardedCompletes = true;
    std::vector<std::string>* calls = nullptr;
    // The close callback of the interstitial now open, empty when there is none; RunUntil() takes
    // it and calls it.
    std::function<void()> openInterstitial;
    // Logs the request whether or not an advert follows. With adverts off onClose runs inside this
    // call, so the caller must cope with being called back before it returns; with them on it
    // waits in openInterstitial.
    void ShowInterstitialIfPossible(const std::string& placement, std::function<void()> onClose) override {
        calls->push_back("ad:" + placement);
        if (!adsOn) {
            onClose();
            return;
        }
        openInterstitial = std::move(onClose);
    }
    // Answers with one callback, inside the call: not loaded when adverts are off or none is
    // ready, otherwise rewarded or not as rewardedCompletes says.
    void ShowRewarded(const std::string& placement, RewardedAdCallbacks callbacks) override {
        calls->push_back("rewarded:" + placement);
        if (!adsOn || !rewardedReady) {
            callbacks.onNotLoaded();
        } else if (rewardedCompletes) {
            callbacks.onRewarded();
        } else {
            callbacks.onNotRewarded();
        }
    }
};

// A flight that reports the arrivals it is told, then completes as the collection objects do: completion first,
// then the whole amount.
struct ScriptedFlight : UI_RewardCollectionBase {
    std::vector<float> reports;
    // With reports of 0.2 and 0.5 the receiver gets 0.2, 0.5, completion and then 1.0, all within
    // this call. A receiver that stopped counting on completion would lose the rest of the amount.
    // Both callbacks must be set, since calling an empty std::function throws.
    void OnCollected(Vector2, std::function<void()> onComplete, std::function<void(float)> onProgress) override {
        for (float progress : reports) {
            onProgress(progress);
        }
        onComplete();
        onProgress(1.0f);
    }
};

// The game-over popup and its ceremony in a scene without a window, with real experience, statistics and coins and
// stand-ins for the game, the adverts and the features still to come. Frames are stepped by hand.
class GameOverFixture : public ::testing::Test {
protected:
    GameOverFixture();
    ~GameOverFixture() override;

    // A frame is a thirtieth of a second, so 30 frames make one second.
    void Step(int frames = 1);
    // Steps until `done`, closing the interstitial and every screen the ceremony opens on top as a player would.
    bool RunUntil(const std::function<bool()>& done, int frames = 1200);
    void Open();
    bool IsShownOnScreen(const Node& node) const;
    std::vector<std::string> ShownButtons() const;
    void Tap(const UINode& node);

    std::vector<std::string> calls;
    Dispatcher dispatcher;
    RoutineRunner routines;
    Scene scene;
    PointerInput input{scene};
    TweenManager tweens;
    FontLibrary fonts;
    UIArt art;
    RandomSource random;
    UISystem ui;
    UIState gameScreen{ui, "Game"};
    UIStatePopup interstitial{ui, "Interstitial"};
    UIStatePopup information{ui, "Information"};
    UIStatePopup dailyScreen{ui, "DailyChallenge"};
    UIStatePopup starChestPopup{ui, "StarChest"};
    UIStatePopup goalsPopup{ui, "Goals"};
    UIStatePassivePopup headerBar{ui, "HeaderBar"};
    ScopedSubscription headerBarSubscription;
    StringVariable language{dispatcher, "language", "en"};
    // Reads the source tree's own texts in English, on which the expected wording of a new level
    // depends.
    LocalizationSystem localization{language, std::filesystem::path(TENFOLD_SOURCE_DATA_DIR) / "localization"};
    AssetStore assets{dispatcher, nullptr, std::filesystem::temp_directory_path() / "tenfold_no_game_over_art"};
    AudioDevice audio;
    AudioData fireworks{audio, routines, std::filesystem::path("no_fireworks.wav")};
    AudioData failed{audio, routines, std::filesystem::path("no_failed.wav")};
    NoStorage storage;
    Resource_HardCurrency coins{storage, dispatcher, "coins", "coins", "icon_coins", 100};
    BoolVariable screenLocked{dispatcher, "screen_locked", false};
    ScreenLock screenLock{screenLocked};

    StandInGame game;
    StandInDaily daily;
    StandInJourneys journeys;
    StandInJigsaw jigsaw;
    StandInAds ads;
    bool starChestLevelReached = false;
    bool goalsToCollect = false;

    // The values of the finished game. The 150 moves match StandInGame::moves, so the game and the
    // statistics agree.
    IntVariable score{dispatcher, "score", 2400}, moves{dispatcher, "moves", 150}, time{dispatcher, "time", 185},
        streak{dispatcher, "win_streak"}, played{dispatcher, "played"}, started{dispatcher, "started"};
    GameModeVariable mode{dispatcher, "mode", GameModes::OneSuit};
    MovesDataVariable history{dispatcher, "moves_data"};
    // Handed to the statistics in order of the number of suits, so two holds the bests of a
    // two-suit game.
    StatsVariable one{dispatcher, "stats_1"}, two{dispatcher, "stats_2"}, three{dispatcher, "stats_3"},
        four{dispatcher, "stats_4"};
    SimpleEvent onGameCompleted, onStatsReset, onSystemsInitialized;
    BoolEvent onGameLost, onGameReady, onGameInitialized;
    StatisticsManager statistics{{
        .scoreVariable = score,
        .movesVariable = moves,
        .timeVariable = time,
        .winStreakVariable = streak,
        .gameModeVariable = mode,
        .dailyChallengesManager = daily,
        .movesDataVariable = history,
        .gameManager = game,
        .totalGamesPlayedVariable = played,
        .totalGamesStartedVariable = started,
        .statsSuitVariables = {&one, &two, &three, &four},
        .onGameCompletedEvent = onGameCompleted,
        .onGameLostEvent = onGameLost,
        .onStatsResetEvent = onStatsReset,
        .onGameReadyToBeInitializedEvent = onGameReady,
        .routines = routines,
    }};

    IntVariable xpLevel{dispatcher, "xp_level", 0}, playerLevel{dispatcher, "player_level", 1},
        xpCurrent{dispatcher, "xp_current", 0}, xpTarget{dispatcher, "xp_target", 0};
    BoolVariable xpNewLevel{dispatcher, "xp_new_level_reached", false};
    IntArrayVariable xpLevels{dispatcher, "xp_levels", std::vector<std::int32_t>{60, 100, 150}};
    NoRemote remote;
    XpRewardsDataVariable_Configurable xpRewards{
        remote, dispatcher, "xp_rewards", XpRewardsData{.WinDeal = 20, .WinDailyChallenge = 40}};
    SwitchCondition dailyCondition;
    // Apart from the daily challenge, which a test can switch, the conditions are left null; the
    // endings expect the plain reward with nothing on top.
    XpManager xp{XpManager::Refs{
        .currentLevelVariable = xpLevel,
        .playerLevelVariable = playerLevel,
        .currentXpVariable = xpCurrent,
        .targetXpVariable = xpTarget,
        .xpNewLevelReachedVariable = xpNewLevel,
        .xpLevelsVariable = xpLevels,
        .xpRewardsDataVariable = xpRewards,
        .gameManager = game,
        .isDailyChallengeCondition = &dailyCondition,
        .isFirstWinOfDayCondition = nullptr,
        .isSecondWinOfDayCondition = nullptr,
        .isWinWithinSecondsCondition = nullptr,
        .isWinWithinMovesCondition = nullptr,
        .isFewestMoveWinOfDayCondition = nullptr,
        .isHighestScoreWinOfDayCondition = nullptr,
        .isFastestWinOfDayCondition = nullptr,
        .onSystemsInitialized = onSystemsInitialized,
        .onGameInitializedEvent = onGameInitialized,
    }};

    ScriptedFlight xpFlight;
    ScriptedFlight coinsFlight;
    std::vector<std::pair<std::string, int>> sourceEvents;
    IntVariable coinsEarned{dispatcher, "game_over_coins_earned", 20};
    // Takes the address of coinsFlight, which is declared above it. A payment is logged with its
    // multiplier, as in coins:game_overx1, and kept with its total: 20 coins doubled are logged as
    // x2 and stored as 40.
    GameOverCoins gameOverCoins{GameOverCoins::Refs{.coins = coins,
                                                    .routines = routines,
                                                    .sendResourceSourceEvent =
                                                        [this](const ResourceReward& reward) {
                                                            calls.push_back("coins:" + reward.source + "x" +
                                                                            std::to_string(reward.Multiplier()));
                                                            sourceEvents.emplace_back(reward.source,
                                                                                      reward.TotalAmount());
                                                        }},
                                &coinsFlight};
    InformationPopupEvent informationPopupEvent;
    ScopedSubscription informationSubscription;
    // Built in the constructor's body, once the experience is enabled, and reset by the destructor
    // before it is disabled.
    std::unique_ptr<Popup_GameOver> popup;
    std::unique_ptr<UI_GameOver_AnimationsHandler> ceremony;
    // Indexed by step: 1 for locked, 0 for free, -1 for a step on which no frame ended.
    std::vector<int> lockedAtStep;
};

}  // namespace tenfold::gameover_test
