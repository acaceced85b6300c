#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "app/AnalyticsComposition.h"
#include "app/Application.h"
#include "app/GameFlowComposition.h"
#include "app/NoTimedEvents.h"
#include "app/ProgressionComposition.h"
#include "app/RewardsComposition.h"
#include "engine/AudioData.h"
#include "flow/GameOverHandler.h"
#include "framework/ConfigurableVariables.h"
#include "modes/ui/Popup_DailyChallengeDays.h"
#include "progression/rewards/UI_CollectableAnimation.h"
#include "progression/rewards/UI_CollectableTargetPoint.h"
#include "progression/xp/UI_RewardXpCollection.h"
#include "progression/xp/XpProgressView.h"
#include "services/ads/AdsDisplayHandler.h"
#include "shell/gameover/GameOverCoins.h"
#include "shell/gameover/Popup_GameOver.h"
#include "shell/gameover/UI_GameOver_AnimationsHandler.h"

namespace tenfold {

// The way from a finished game to the next one: the game-over handler, the game-over screen with its reward
// ceremony and sounds, and the coins a won game earns ("game_over_coins"). The experience flies into the screen's
// level bar and the coins into the coins counter, with the header's counter in sight; after a won daily challenge
// the challenge's days show the day won. The star chest and the daily goals come in through the ceremony's
// references as those features are there.
class GameOverComposition : private IGameOverGame {
public:
    struct Refs {
        Application& app;
        GameFlowComposition& flow;
        ProgressionComposition& progression;
        RewardsComposition& rewards;
        AnalyticsEventsHandler& analytics;
        AdsDisplayHandler& ads;
        ScreenLock& screenLock;
        IntVariable& seedVariable;
        GameModeVariable& activeGameModeVariable;
        const IDailyChallengeState& dailyChallenges;
        SimpleEvent& onGameCompletedEvent;
        SimpleEvent& onNewGameStartedEvent;
        SimpleEvent& onDailyChallengeGameStartedEvent;
        SimpleEvent& onRetryGameEvent;
        std::filesystem::path assetsFolder;
        // Opens the daily goals when some are to be collected, and says whether it did.
        std::function<bool()> openGoalsToCollect;
        // The daily challenges' days, shown after a won challenge.
        Popup_DailyChallengeDays& dailyChallengeDays;
    };

    explicit GameOverComposition(const Refs& refs);
    GameOverComposition(const GameOverComposition&) = delete;
    GameOverComposition& operator=(const GameOverComposition&) = delete;
    ~GameOverComposition() override;

    void OnEnable();
    void OnDisable();

    Popup_GameOver& Popup() { return *_popup; }
    UIStatePopup& PopupState() { return _popup->State(); }
    UI_GameOver_AnimationsHandler& Ceremony() { return *_ceremony; }
    IntVariable& CoinsRewardConfig() { return _coinsRewardConfig; }
    // Particles a flight of experience throws.
    static constexpr int kXpParticles = 20;
    // How long the days show the won challenge's day before they go back by themselves.
    static constexpr float kWonDayShownSeconds = 3.0f;
    GameOverCoins& Coins() { return _coins; }
    IGameOverGame& Game() { return *this; }

private:
    int Seed() const override { return _refs.seedVariable.Value(); }
    GameModes Mode() const override { return _refs.activeGameModeVariable.Value(); }
    int Moves() const override { return _refs.flow.Game().Moves(); }
    bool IsGameRewardsClaimed() const override { return _refs.flow.Game().IsGameRewardsClaimed; }
    void SetGameRewardsClaimed(bool claimed) override { _refs.flow.Game().IsGameRewardsClaimed = claimed; }
    void StartNewGame() override { _refs.flow.Game().StartGame(true, GameTypes::Regular, "new_game_clicked"); }
    void OnGameCompleted();
    // The days over the game-over screen, without their Play, so no deal can start in the middle of the ceremony.
    bool ShowWonDailyChallenge();
    Routine WonDayShown();

    Refs _refs;
    IntVariable_Configurable _coinsRewardConfig;
    IntVariable _coinsRewardVariable;
    NoJourneysEvent _journeys;
    NoJigsawEvent _jigsaw;
    Vector3ActionActionFloatEvent _onPlayXpAnimation;
    UI_RewardXpCollection _xpCollection{_onPlayXpAnimation};
    CollectableField _xpField;
    IntVariable _xpAwardVariable;
    AudioData _fireworksAudioData;
    AudioData _failedAudioData;
    GameOverCoins _coins;
    std::unique_ptr<Popup_GameOver> _popup;
    std::unique_ptr<UI_GameOver_AnimationsHandler> _ceremony;
    std::unique_ptr<XpProgressView> _levelBar;
    std::unique_ptr<UI_CollectableTargetPoint> _xpTarget;
    UI_CollectableAnimation* _xpAnimation = nullptr;
    GameOverHandler _gameOverHandler;
    ScopedSubscription _gameCompletedSubscription;
    RoutineHandle _wonDayRoutine;
    RoutineHandle _wonDayGoBack;
    RoutineHandle _prepareTexts;
};

}  // namespace tenfold
