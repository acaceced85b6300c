/*
 * Connects a completed game to the game-over screen, its reward ceremony and the choice of the
 * next game. The completion event reaches both the handler, which leads through the win animation
 * and the sequence to the popup, and OnGameCompleted, which fixes the coins and has the popup
 * prepare its texts. The popup and the ceremony see the game through this object's IGameOverGame
 * side and share the coins and the journey state with each other. After a won daily challenge the
 * ceremony calls back to show the challenge days for a short while. The objects hold references to
 * one another, so they are built popup first and taken down popup last.
 */
#include "app/GameOverComposition.h"

namespace tenfold {

// The ceremony and the handler need the popup, so _popup must stay declared before them in the
// class. The popup and the ceremony also receive *this before the constructor has finished; the
// game's answers such as Seed and Mode read only _refs, which is initialised first.
GameOverComposition::GameOverComposition(const Refs& refs)
    : _refs(refs),
      _coinsRewardConfig(refs.app.RemoteConfig(), refs.app.MainThread(), "game_over_coins", 20),
      _coinsRewardVariable(refs.app.MainThread(), "game_over_coins_earned", 0),
      _xpAwardVariable(refs.app.MainThread(), "xp_collectables", kXpParticles),
      _fireworksAudioData(refs.app.Audio(), refs.app.Routines(), refs.assetsFolder / "Audio" / "fireworks.wav", 0.9f),
      _failedAudioData(refs.app.Audio(), refs.app.Routines(), refs.assetsFolder / "Audio" / "failed.wav", 0.9f),
      _coins(GameOverCoins::Refs{.coins = refs.app.PlayerInventory().Coins(),
                                 .routines = refs.app.Routines(),
                                 .sendResourceSourceEvent =
                                     [&analytics = refs.analytics](const ResourceReward& reward) {
                                         // The resource item is dereferenced unchecked, so a
                                         // reward that reaches this callback must have one.
                                         analytics.SendResourceSourceEvent(*reward.resourceItem, reward.amount,
                                                                           reward.Multiplier(), reward.source);
                                     }},
             &refs.rewards.CoinsCollection()),
      _popup(std::make_unique<Popup_GameOver>(Popup_GameOver::Refs{
          .uiSystem = refs.app.UI(),
          .tweens = refs.app.Tweens(),
          .layer = refs.app.PopupsLayer(),
          .fonts = refs.app.Fonts(),
          .art = refs.app.Art(),
          .localizationSystem = refs.app.Localization(),
          .assets = refs.app.Assets(),
          .random = refs.app.Random(),
          .game = *this,
          .journeysSystem = _journeys,
          .jigsawSystem = _jigsaw,
          .dailyChallengesManager = refs.dailyChallenges,
          .xpManager = refs.progression.Xp(),
          .statisticsManager = refs.flow.Statistics(),
          .statsSuitVariable = refs.activeGameModeVariable,
          .coinsRewardVariable = _coinsRewardVariable,
          .coins = _coins,
          .rewardedAds = refs.ads,
          .isRewardedAdReady = [&ads = refs.ads] { return ads.IsRewardedAdReady(); },
          .fireworksAudioData = _fireworksAudioData,
          .failedAudioData = _failedAudioData,
      })),
      _ceremony(std::make_unique<UI_GameOver_AnimationsHandler>(
          UI_GameOver_AnimationsHandler::Refs{
              .owner = *_popup,
              .ownState = _popup->State(),
              .uiSystem = refs.app.UI(),
              .routines = refs.app.Routines(),
              .tweens = refs.app.Tweens(),
              .screenLock = refs.screenLock,
              .game = *this,
              .journeysSystem = _journeys,
              .dailyChallengesManager = refs.dailyChallenges,
              .xpManager = refs.progression.Xp(),
              .xpCollection = _xpCollection,
              .adsDisplayHandler = refs.ads,
              .coins = _coins,
              .informationPopupEvent = refs.app.InformationPopup(),
              .localizationSystem = refs.app.Localization(),
              .mainMenuHeaderBarState = &refs.rewards.HeaderBarCoins().State(),
              .openDailyChallengeScreen = [this] { return ShowWonDailyChallenge(); },
              .starChest = {},
              .openGoalsToCollect = refs.openGoalsToCollect,
          },
          _popup->AnimatedViews())),
      _gameOverHandler(GameOverHandler::Refs{.screenLock = refs.screenLock,
                                             .gameManager = refs.flow.Game(),
                                             .uiSystem = refs.app.UI(),
                                             .routines = refs.app.Routines(),
                                             .winAnimationState = refs.flow.WinAnimationState(),
                                             .gameOverSequenceState = refs.flow.GameOverSequenceState(),
                                             .gameOverPopupState = _popup->State(),
                                             .onGameCompletedEvent = refs.onGameCompletedEvent,
                                             .onWinAnimationCompletedEvent = refs.flow.WinAnimationCompleted(),
                                             .onNewGameStartedEvent = refs.onNewGameStartedEvent,
                                             .onDailyChallengeGameStartedEvent = refs.onDailyChallengeGameStartedEvent,
                                             .onRetryGameEvent = refs.onRetryGameEvent}) {
    // The level bar and the target point below both work on the popup's experience bar: one fills
    // it, the other marks it as the place the particles fly to.
    _levelBar = std::make_unique<XpProgressView>(
        XpProgressView::Refs{.owner = *_popup, .fillView = _popup->XpBar(), .xpManager = refs.progression.Xp()});
    // The target and the animation are tied together by the shared _xpField. Giving them different
    // fields would leave the particles without this target.
    _xpTarget = std::make_unique<UI_CollectableTargetPoint>(UI_CollectableTargetPoint::Refs{
        .point = _popup->XpBar(), .field = _xpField, .routines = refs.app.Routines(), .transitionTime = 0.5f});
    const UI_CollectableParticles::Look xpLook{
        .sprite = refs.rewards.Icons().Get("icon_xp"), .color = Color::FromRgb(0x3C7BD9), .size = 44.0f};
    // The layer owns the animation and this class keeps only a pointer, which is why the
    // destructor has to detach it. The award variable starts at kXpParticles, so a flight has 20
    // particles however much experience was earned.
    _xpAnimation = &refs.rewards.CollectablesLayer().AddChild<UI_CollectableAnimation>(UI_CollectableAnimation::Refs{
        .random = refs.app.Random(),
        .onPlayAnimation = _onPlayXpAnimation,
        .field = _xpField,
        .screenLock = refs.screenLock,
        .awardVariable = _xpAwardVariable,
        .look = xpLook,
        .hitSound = nullptr,
        .emitters = 1,
        .duration = UI_CollectableAnimation::kDefaultDuration,
        .name = "XpAnimation",
    });
    // Switched on for the object's whole life, not by OnEnable, and matched by the OnDisable call
    // in the destructor.
    _xpAnimation->OnEnable();
    _popup->Enable();
}

// Routines go first because they use the popup, the days and this object. The handler is a plain
// member that outlives the popup it refers to, so it is disabled before the popup is released. The
// views and the ceremony refer to the popup too and are released ahead of it.
GameOverComposition::~GameOverComposition() {
    _refs.app.Routines().Kill(_wonDayRoutine);
    _refs.app.Routines().Kill(_wonDayGoBack);
    _refs.app.Routines().Kill(_prepareTexts);
    OnDisable();
    _xpAnimation->OnDisable();
    // The layer belongs to the rewards and lives on, while the animation refers to _xpField and
    // other members here, so it may not stay in the layer.
    _refs.rewards.CollectablesLayer().DetachChild(*_xpAnimation);
    _xpTarget.reset();
    _levelBar.reset();
    _ceremony.reset();
    _popup.reset();
}

void GameOverComposition::OnEnable() {
    _coinsRewardConfig.Enable();
    _gameOverHandler.OnEnable();
    // Calling OnEnable twice must not subscribe twice, or one finished game would be handled two
    // times.
    if (!_gameCompletedSubscription.IsSubscribed()) {
        _gameCompletedSubscription = _refs.onGameCompletedEvent.Subscribe([this] { OnGameCompleted(); });
    }
}

void GameOverComposition::OnDisable() {
    _gameCompletedSubscription.Reset();
    _gameOverHandler.OnDisable();
    _coinsRewardConfig.Disable();
}

void GameOverComposition::OnGameCompleted() {
    // A game outside a journey counts as won as soon as it is completed; a journey game has to be
    // won as well. With the built-in setting the first case gives 20 coins and a lost journey game
    // gives 0.
    const bool won = !_journeys.IsJourneyGame() || _journeys.IsJourneyGameWon();
    // Set before the texts are prepared, because the popup holds this same variable and would
    // otherwise show the amount of the previous game.
    _coinsRewardVariable.SetValue(won ? _coinsRewardConfig.Value() : 0);
    // A preparation still running from an earlier game is dropped, so two of them never work on
    // the same texts.
    _refs.app.Routines().Kill(_prepareTexts);
    _prepareTexts = _refs.app.Routines().Start(_popup->PrepareTexts());
}

bool GameOverComposition::ShowWonDailyChallenge() {
    // Hidden before the popup opens, so there is no moment in which Play can be pressed.
    // WonDayShown brings it back.
    _refs.dailyChallengeDays.PlayButton().SetActive(false);
    _refs.dailyChallengeDays.Open();
    // Both the old routine and its timer have to stop. If the days were shown again two seconds
    // after the first time, the old three-second timer would close them after one.
    _refs.app.Routines().Kill(_wonDayRoutine);
    _refs.app.Routines().Kill(_wonDayGoBack);
    _wonDayRoutine = _refs.app.Routines().Start(WonDayShown());
    return true;
}

// The player may close the days sooner by their cross; either way Play is back once they have gone.
Routine GameOverComposition::WonDayShown() {
    Popup_DailyChallengeDays& days = _refs.dailyChallengeDays;
    // The time starts to count only when the days are on top, so an opening transition does not
    // use it up. It also keeps the wait for closing from ending before the days have appeared.
    co_await WaitUntil{[&days] { return days.IsOnTop(); }};
    _wonDayGoBack = _refs.app.Routines().CallAfter(kWonDayShownSeconds, [&days = days] { days.Close(); });
    co_await WaitUntil{[&days] { return !days.IsShown(); }};
    // If the player closes the days after one second, two seconds are left on the timer. Without
    // this it would fire later and close the days even if they had been opened again for another
    // reason.
    _refs.app.Routines().Kill(_wonDayGoBack);
    days.PlayButton().SetActive(true);
}

}  // namespace tenfold
