/*
 * Builds the player's progression (daily challenges, XP levels, stars, the star chest and rewards)
 * by handing shared variables, conditions and events to the managers, then switches everything on.
 * A game reaches the managers through the game manager and the events in Refs, while the XP rules
 * read counters that the game flow keeps. The managers meet in shared values: daily challenges and
 * XP get the same player level variable, stars and rewards the same stars counter. Configured
 * values are enabled before the managers that take them, and the destructor goes the opposite way.
 */
#include "app/ProgressionComposition.h"

namespace tenfold {

// Members are built in the order the header declares them, whatever the order here, and the wiring
// leans on that. The chest animation is given the stars and rewards managers before either is
// built, so while it is constructed it may bind these references but not call through them. The
// stars manager in turn takes the animation's State(), so the animation must already exist. In the
// comparing conditions the side that has to be greater or equal comes first: the score stands
// before the day's best, but the day's fewest moves and fastest time stand before the game's own,
// since there the lower number wins.
ProgressionComposition::ProgressionComposition(Refs refs)
    : _refs(refs),
      _dispatcher(refs.app.MainThread()),
      _remote(refs.app.RemoteConfig()),
      _storage(refs.app.Storage()),
      _isFirstWinOfDayCondition(&refs.flow.TotalWinsToday(), 1),
      _isSecondWinOfDayCondition(&refs.flow.TotalWinsToday(), 2),
      _isHighestScoreWinOfDayCondition(&refs.flow.Score(), &refs.flow.BestScoreToday()),
      _isFewestMoveWinOfDayCondition(&refs.flow.FewestMovesToday(), &refs.flow.Moves()),
      _isFastestWinOfDayCondition(&refs.flow.FastestWinToday(), &refs.flow.Time()),
      _isWinWithinSecondsCondition(&_xpWinWithinSecondsConfig, &refs.flow.Time()),
      _isWinWithinMovesCondition(&_xpWinWithinMovesConfig, &refs.flow.Moves()),
      _starChestArt{.frame = refs.app.Art().FrameArt(),
                    .chestClosed = {},
                    .chestOpen = {},
                    .star = {},
                    .glow = refs.app.Art().glow,
                    .acceptButton = refs.app.Art().acceptButton,
                    .declineButton = refs.app.Art().declineButton},
      _starChestFill(std::make_unique<UI_StarChestFillAnimation>(UI_StarChestFillAnimation::Refs{
          .panel = {.uiSystem = refs.app.UI(),
                    .tweens = refs.app.Tweens(),
                    .routines = refs.app.Routines(),
                    .fonts = refs.app.Fonts(),
                    .art = _starChestArt,
                    .localizationSystem = refs.app.Localization(),
                    .starsManager = _starsManager,
                    .rewardsManager = _rewardsManager,
                    .currentStarsVariable = refs.app.PlayerInventory().Stars()},
          .layer = refs.app.PopupsLayer(),
          .gameManager = refs.flow.Game(),
      })),
      _dailyChallengesManager(DailyChallengesManager::Refs{
          .dailyChallengeVariable = _dailyChallengeVariable,
          .calendarSelectedDateVariable = _calendarSelectedDateVariable,
          .completedDailyChallengesVariable = _completedDailyChallengesVariable,
          .lastPlayDayVariable = _dailyChallengeLastPlayDayVariable,
          .playerLevelVariable = _playerLevelVariable,
          .dailyChallengeUnlockedVariable = _dailyChallengeUnlockedVariable,
          .dailyChallengeUnlockLevelConfig = _dailyChallengeUnlockLevelConfig,
          .gameManager = refs.flow.Game(),
          .clock = refs.app.CalendarClock(),
          .onSystemsInitialized = refs.app.SystemsInitialized(),
          .onNewGameStartedEvent = refs.onNewGameStartedEvent,
          .onDailyChallengeGameCompletedEvent = _onDailyChallengeGameCompletedEvent,
          .onDateChangedEvent = _onDateChangedEvent,
      }),
      _xpManager(XpManager::Refs{
          .currentLevelVariable = _currentLevelVariable,
          .playerLevelVariable = _playerLevelVariable,
          .currentXpVariable = _currentXpVariable,
          .targetXpVariable = _targetXpVariable,
          .xpNewLevelReachedVariable = _xpNewLevelReachedVariable,
          .xpLevelsVariable = _xpLevelsVariable,
          .xpRewardsDataVariable = _xpRewardsDataVariable,
          .gameManager = refs.flow.Game(),
          .isDailyChallengeCondition = &_isDailyChallengeCondition,
          .isFirstWinOfDayCondition = &_isFirstWinOfDayCondition,
          .isSecondWinOfDayCondition = &_isSecondWinOfDayCondition,
          .isWinWithinSecondsCondition = &_isWinWithinSecondsCondition,
          .isWinWithinMovesCondition = &_isWinWithinMovesCondition,
          .isFewestMoveWinOfDayCondition = &_isFewestMoveWinOfDayCondition,
          .isHighestScoreWinOfDayCondition = &_isHighestScoreWinOfDayCondition,
          .isFastestWinOfDayCondition = &_isFastestWinOfDayCondition,
          .onSystemsInitialized = refs.app.SystemsInitialized(),
          .onGameInitializedEvent = refs.onGameInitializedEvent,
      }),
      _starsManager(StarsManager::Refs{
          .currentStarsVariable = refs.app.PlayerInventory().Stars(),
          .currentLevelVariable = _starsLevelVariable,
          .levelTargetStarsVariable = _starsLevelTargetVariable,
          .starsLevelsVariable = _starsLevelsVariable,
          .starChestFillState = _starChestFill->State(),
          .emptyPopupState = refs.app.UI().GetEmptyPopup(),
          .uiSystem = refs.app.UI(),
          .gameManager = refs.flow.Game(),
          .routines = refs.app.Routines(),
          .onGameCompletedEvent = refs.onGameCompletedEvent,
          .onStarChestRewardsClaimedEvent = _onStarChestRewardsClaimedEvent,
          .onSystemsInitialized = refs.app.SystemsInitialized(),
      }),
      _rewardsManager(RewardsManager::Refs{
          .resources = {{"coins", &refs.app.PlayerInventory().Coins()},
                        {"stars", &refs.app.PlayerInventory().Stars()},
                        {"hints", &refs.app.PlayerInventory().Hints()},
                        {"magic_wand", &refs.app.PlayerInventory().MagicWands()},
                        {"wild_card", &refs.app.PlayerInventory().WildCards()}},
          .rewardCollectionEvents = {},
          .themesManager = _noThemesToUnlock,
          .starsManager = _starsManager,
          .starChestRewards = _starChestRewardsVariable,
          .starChestRewardsEvent = _starChestRewardsEvent,
          .random = refs.app.Random(),
      }) {
    // The configured numbers go on first, so that the managers enabled further down, and the XP
    // conditions that point at two of these configs, find them already switched on.
    for (auto* config : {&_dailyChallengeUnlockLevelConfig, &_xpWinWithinSecondsConfig, &_xpWinWithinMovesConfig}) {
        config->Enable();
    }
    _xpLevelsVariable.Enable();
    _starsLevelsVariable.Enable();
    _xpRewardsDataVariable.Enable();
    _starChestRewardsVariable.Enable();
    // Done in the body rather than in the initialiser list because by now each member exists,
    // including those the managers refer to across each other.
    _dailyChallengesManager.OnEnable();
    _xpManager.OnEnable();
    _starsManager.OnEnable();
    // Comes last, when the stars and rewards managers it was given are built and the stars manager
    // is enabled.
    _starChestFill->Enable();
}

// Retraces the constructor's body backwards, so that a manager is disabled while the configs,
// variables and events it was given are still in place. The members themselves are destroyed after
// this body, the last declared first.
ProgressionComposition::~ProgressionComposition() {
    // Dropped by hand because it is declared ahead of the managers: left to automatic destruction,
    // it would outlive the stars and rewards managers it refers to.
    _starChestFill.reset();
    _starsManager.OnDisable();
    _xpManager.OnDisable();
    _dailyChallengesManager.OnDisable();
    _starChestRewardsVariable.Disable();
    _xpRewardsDataVariable.Disable();
    _starsLevelsVariable.Disable();
    _xpLevelsVariable.Disable();
    for (auto* config : {&_dailyChallengeUnlockLevelConfig, &_xpWinWithinSecondsConfig, &_xpWinWithinMovesConfig}) {
        config->Disable();
    }
}

}  // namespace tenfold
