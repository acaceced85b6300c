/*
 * Builds what surrounds the rules of a game, namely the game manager, scoring, statistics, choice
 * of seeds, sound, theme loading and the start-up sequence, and connects them through shared
 * variables and events. The score and the time are shared by the game manager, the scoring and the
 * statistics, and finished or lost games reach the parts through common events. The constructor
 * only wires, fills the seed lists and shows the loading popup; the owner still has to call
 * OnEnable() and BeginStartup(). Themes are loaded from a callback given to the start-up, and the
 * loader and the start-up share the event for their arrival. OnDisable() undoes OnEnable() and
 * also runs from the destructor.
 */
#include "app/GameFlowComposition.h"

#include "engine/ScreenBackdrop.h"
#include "rules/SeedListFile.h"

#include <string>

namespace tenfold {

// Members are initialized in the order the class declares them, whatever the order of this list,
// and several need an earlier one. The scoring, the statistics and the difficulty manager take
// _gameManager, _startup reads the state of _loadingPopup, and QuickGameSeeds() writes into
// _quickGameSeedsVariables, so that map must already be constructed when _difficultyManager is.
// This object passes itself as the journey game flow while still under construction, so the
// receivers may only keep that reference until the constructor is done.
GameFlowComposition::GameFlowComposition(Refs refs, const SeedListsAhead& seedLists,
                                         const std::filesystem::path& assetsFolder)
    : _refs(refs),
      _dispatcher(refs.app.MainThread()),
      _remote(refs.app.RemoteConfig()),
      _storage(refs.app.Storage()),
      _winAnimationState(refs.app.UI(), "WinAnimation"),
      _gameOverSequenceState(refs.app.UI(), "GameOverSequence"),
      _gameManager(GameManager::Refs{
          .scoreVariable = _scoreVariable,
          .movesVariable = _movesVariable,
          .timeVariable = _timeVariable,
          .latestWinDateVariable = _latestWinDateVariable,
          .totalWinsTodayVariable = _totalWinsTodayVariable,
          .bestScoreTodayVariable = _bestScoreTodayVariable,
          .fewestMovesTodayVariable = _fewestMovesTodayVariable,
          .fastestWinTodayVariable = _fastestWinTodayVariable,
          .gameTypeVariable = _gameTypeVariable,
          .previousGameTypeVariable = _previousGameTypeVariable,
          .gamePausedVariable = _gamePausedVariable,
          .activeGameModeVariable = refs.activeGameModeVariable,
          .settingsGameModeVariable = _settingsGameModeVariable,
          .gameUnpausedStates = {&refs.app.GameState(), &refs.app.UI().GetEmptyPopup()},
          .gameState = refs.app.GameState(),
          .uiSystem = refs.app.UI(),
          .cardsManager = refs.cardsManager,
          .movesManager = refs.movesManager,
          .gameResultSimulator = refs.gameResultSimulator,
          .journeysGameplayLogic = refs.journeysGameplayLogic,
          .journeyGameFlow = *this,
          .dailyChallenge = refs.dailyChallengeActivation,
          .ads = refs.interstitialAds,
          .routines = refs.app.Routines(),
          .clock = refs.app.CalendarClock(),
          .onNewGameStartedEvent = refs.onNewGameStartedEvent,
          .onDailyChallengeGameStartedEvent = refs.onDailyChallengeGameStartedEvent,
          .onRetryGameEvent = refs.onRetryGameEvent,
          .onGameCompletedEvent = refs.onGameCompletedEvent,
          .onMoveCompleted = refs.onMoveCompletedEvent,
          .onGameLostEvent = _onGameLostEvent,
          .journeyGameLostEvent = _journeyGameLostEvent,
          .onGameStartedPerformanceEvent = _onGameStartedPerformanceEvent,
          .onGameFinishedPerformanceEvent = refs.onGameFinishedPerformanceEvent,
          .informationPopupEvent = refs.app.InformationPopup(),
      }),
      _scoringHandler(ScoringHandler::Refs{
          .scoreVariable = _scoreVariable,
          .timeVariable = _timeVariable,
          .gameManager = _gameManager,
          .onMoveCompletedEvent = refs.onMoveCompletedEvent,
          .onGameCompletedEvent = refs.onGameCompletedEvent,
          .onScoreEarnedEvent = refs.onScoreEvent,
          .cardRevealConfig = _cardRevealConfig,
          .cardCompleteConfig = _cardCompleteConfig,
          .timeBonusConfig = _timeBonusConfig,
          .undoConfig = _undoConfig,
      }),
      _statisticsManager(StatisticsManager::Refs{
          .scoreVariable = _scoreVariable,
          .movesVariable = _movesVariable,
          .timeVariable = _timeVariable,
          .winStreakVariable = _winStreakVariable,
          .gameModeVariable = refs.activeGameModeVariable,
          .dailyChallengesManager = refs.dailyChallengesManager,
          .movesDataVariable = refs.movesDataVariable,
          .gameManager = _gameManager,
          .totalGamesPlayedVariable = _totalGamesPlayedVariable,
          .totalGamesStartedVariable = _totalGamesStartedVariable,
          .statsSuitVariables = {&_stats1, &_stats2, &_stats3, &_stats4},
          .onGameCompletedEvent = refs.onGameCompletedEvent,
          .onGameLostEvent = _onGameLostEvent,
          .onStatsResetEvent = _onStatsResetEvent,
          .onGameReadyToBeInitializedEvent = refs.onGameReadyToBeInitializedEvent,
          .routines = refs.app.Routines(),
      }),
      _difficultyManager(DifficultyManager::Refs{
          .gameManager = _gameManager,
          .journeysGameplayLogic = refs.journeysGameplayLogic,
          .randomSeedsVariable = _randomSeedsVariable,
          .winnableSeedsVariables = {&_winnableSeeds1, &_winnableSeeds2, &_winnableSeeds3, &_winnableSeeds4},
          .winnableSeedsQuickGameVariables = QuickGameSeeds(),
          .gameModeVariable = refs.activeGameModeVariable,
          .playedSeedsVariable = _playedSeedsVariable,
          .forceSeedVariable = refs.forceSeedVariable,
          .seedVariable = refs.seedVariable,
          .totalGamesStartedVariable = _totalGamesStartedVariable,
          .totalGamesPlayedVariable = _totalGamesPlayedVariable,
          .forceFirstLevelConfig = _forceFirstLevelConfig,
          .onGameCompletedEvent = refs.onGameCompletedEvent,
          .onGameLostEvent = _onGameLostEvent,
          .random = refs.app.Random(),
      }),
      _music(refs.app.Audio(), refs.app.Routines(), assetsFolder / "Audio" / "music.wav", 0.6f, true),
      _cardSound(refs.app.Audio(), refs.app.Routines(), assetsFolder / "Audio" / "card.wav", 0.8f),
      _dealSound(refs.app.Audio(), refs.app.Routines(), assetsFolder / "Audio" / "deal.wav", 0.8f),
      _slideSound(refs.app.Audio(), refs.app.Routines(), assetsFolder / "Audio" / "slide.wav", 0.8f),
      _audioManager(AudioManager::Refs{.gameResultSimulator = refs.gameResultSimulator,
                                       .onGameLoadedEvent = _onGameLoadedEvent,
                                       .onMoveCompletedEvent = refs.onMoveCompletedEvent,
                                       .musicAudioData = _music,
                                       .cardMoveAudioData = _cardSound,
                                       .dealCardAudioData = _dealSound,
                                       .moveAudioData = _slideSound}),
      _themeLoader(DefaultThemeLoader::Refs{
          .assetStore = refs.app.Assets(),
          .onThemesInitialized = _onThemesInitialized,
          .onBackgroundLoadedEvent = _onBackgroundLoadedEvent,
          .onCardBackLoadedEvent = _onCardBackLoadedEvent,
          .onCardFaceLoadedEvent = _onCardFaceLoadedEvent,
      }),
      _loadingPopup(std::make_unique<Popup_Loading>(
          Popup_Loading::Refs{.uiSystem = refs.app.UI(),
                              .layer = refs.app.PopupsLayer(),
                              .fonts = refs.app.Fonts(),
                              .tweens = refs.app.Tweens(),
                              .routines = refs.app.Routines(),
                              .localizationSystem = refs.app.Localization(),
                              .pointerInput = refs.app.Pointers(),
                              .frameLoop = refs.app.Frames(),
                              .progress = [this] { return _themeLoader.LoadProgress(); }})),
      _startup(GameStartup::Refs{
          .uiSystem = refs.app.UI(),
          .loadingState = _loadingPopup->State(),
          .gameState = refs.app.GameState(),
          .cardsManager = refs.cardsManager,
          .gameManager = _gameManager,
          .gameTypeVariable = _gameTypeVariable,
          .boardSettingsVariable = refs.boardSettingsVariable,
          .journeysGameplayLogic = refs.journeysGameplayLogic,
          .journeyGameFlow = *this,
          .routines = refs.app.Routines(),
          .onThemesInitialized = _onThemesInitialized,
          .onGameLoadedEvent = _onGameLoadedEvent,
          .onMainScreenLoadedPerformanceEvent = _onMainScreenLoadedPerformanceEvent,
          .onNewGameStartedEvent = refs.onNewGameStartedEvent,
          .onGameRestoredEvent = refs.onGameRestoredEvent,
          .keepUnusableGameAside =
              [&storage = refs.app.Storage(), &layout = refs.cardsDataVariable, &history = refs.movesDataVariable] {
                  // The layout and the move history are put aside as a pair, since one is of no
                  // use without the other. The lambda binds the storage and both variables
                  // themselves, not the refs parameter, which is gone when the start-up calls it.
                  storage.KeepAside(layout.Key());
                  storage.KeepAside(history.Key());
              },
          .onGameInitializedEvent = refs.onGameInitializedEvent,
      }) {
    // Has to wait for the initializers, because QuickGameSeeds() creates the quick game variables
    // there and the loop over them would otherwise find none. The difficulty manager already holds
    // pointers to these variables, so it sees the lists without being told.
    LoadSeedLists(seedLists);
    // Comes last because the popup's progress callback reads _themeLoader through this object,
    // which by now is fully built.
    _loadingPopup->Enable();
}

// Everything is switched off while all members still exist. The popup is then removed by hand,
// ahead of the other members, so its progress callback cannot outlive the theme loader it reads.
GameFlowComposition::~GameFlowComposition() {
    OnDisable();
    _loadingPopup.reset();
}

// Called once by the owner after construction. The callback given to the start-up captures this
// object, so the object must stay alive until the themes have been asked for.
void GameFlowComposition::BeginStartup() {
    _startup.Begin([this] { _themeLoader.LoadThemes(); });
    // The table's screen-sized copy is made on a quiet frame of the loading screen: the frame the themes arrive in
    // also deals the cards and shows the board.
    _refs.app.Routines().CallAfter(GameStartup::ThemesLoadDelay * 0.5f, [&app = _refs.app] {
        // Takes the table only if it is already in the cache. When it is not, the step is skipped
        // and nothing is loaded in its place. The lambda captures the application and not this
        // object, so it depends only on the application still being there.
        if (auto table = app.Assets().CachedTexture(DefaultThemeLoader::BackgroundAddress)) {
            ScreenBackdrop::KeepAhead(app.MainWindow().Backend(), Sprite::Whole(table));
        }
    });
}

// Creates one seed variable for each number of values from 1 to QuickGameMaxValues inclusive,
// keeps them in _quickGameSeedsVariables and returns plain pointers under the same keys. For
// example, key 1 holds the variable named quick_game_seeds_1. Call it once only: a second call
// would replace the variables and leave the pointers given out earlier dangling.
std::map<int, GameSeedsVariable*> GameFlowComposition::QuickGameSeeds() {
    std::map<int, GameSeedsVariable*> seeds;
    for (int values = 1; values <= SeedListsAhead::QuickGameMaxValues; ++values) {
        // Indexing the map inserts an empty slot for a new key, and the reference lets the next
        // line fill that slot in place.
        auto& variable = _quickGameSeedsVariables[values];
        variable = std::make_unique<GameSeedsVariable>(_dispatcher, "quick_game_seeds_" + std::to_string(values));
        // The returned map does not own the variable; it stays valid as long as the slot in
        // _quickGameSeedsVariables is left alone.
        seeds.emplace(values, variable.get());
    }
    return seeds;
}

// Copies nothing from disk itself: it asks the lists prepared beforehand for each file name and
// hands the result to the matching variable.
void GameFlowComposition::LoadSeedLists(const SeedListsAhead& seedLists) {
    // The array puts the four separate fields in order of suits, so its order must follow the
    // count used in the file names.
    GameSeedsVariable* winnable[] = {&_winnableSeeds1, &_winnableSeeds2, &_winnableSeeds3, &_winnableSeeds4};
    for (int suits = 1; suits <= 4; ++suits) {
        // Suits count from 1 and the array from 0. With suits at 4, the list named by
        // WinnableFileName(4) goes to winnable[3], which is _winnableSeeds4.
        winnable[suits - 1]->SetDefaultValue(seedLists.List(SeedListFile::WinnableFileName(suits)));
    }
    // The keys are the numbers of values that QuickGameSeeds() used, so each variable gets the
    // list for its own number and the range is set in one place.
    for (auto& [values, seeds] : _quickGameSeedsVariables) {
        seeds->SetDefaultValue(seedLists.List(SeedListFile::QuickGameFileName(values)));
    }
    _randomSeedsVariable.SetDefaultValue(seedLists.List(SeedListFile::RandomPoolFileName()));
    const auto firstLevel = seedLists.List(SeedListFile::FirstLevelFileName());
    // The first level is set as the current value, whereas the pools above receive their lists as
    // defaults.
    _forceFirstLevelConfig.SetValue(firstLevel);
}

// The settings are enabled before the parts that use them; the scoring, for one, was given the
// first four. The constructor does not call this, so the owner has to.
void GameFlowComposition::OnEnable() {
    _cardRevealConfig.Enable();
    _cardCompleteConfig.Enable();
    _timeBonusConfig.Enable();
    _undoConfig.Enable();
    _cardFacesPaddingsConfig.Enable();
    // The game manager comes before the scoring, the statistics and the difficulty manager, which
    // were all built with a reference to it.
    _gameManager.OnEnable();
    _scoringHandler.OnEnable();
    _statisticsManager.OnEnable();
    _difficultyManager.OnEnable();
    _audioManager.OnEnable();
}

// Runs the managers in the opposite order to OnEnable(), so the game manager is switched off after
// the three that refer to it. The destructor calls this every time, so each part has to accept
// being disabled twice, or without having been enabled.
void GameFlowComposition::OnDisable() {
    _audioManager.OnDisable();
    _difficultyManager.OnDisable();
    _statisticsManager.OnDisable();
    _scoringHandler.OnDisable();
    _gameManager.OnDisable();
    // The settings go only after the parts that read them. Any setting added to OnEnable() needs
    // its counterpart here.
    _cardRevealConfig.Disable();
    _cardCompleteConfig.Disable();
    _timeBonusConfig.Disable();
    _undoConfig.Disable();
    _cardFacesPaddingsConfig.Disable();
}

}  // namespace tenfold
