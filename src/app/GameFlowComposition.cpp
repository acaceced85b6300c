#include "app/GameFlowComposition.h"

#include "rules/SeedListFile.h"

#include <string>

namespace tenfold {

GameFlowComposition::GameFlowComposition(Refs refs, const SeedListsAhead& seedLists,
                                         const std::filesystem::path& assetsFolder)
    : _refs(refs),
      _dispatcher(refs.app.MainThread()),
      _remote(refs.app.RemoteConfig()),
      _winAnimationState(refs.app.UI(), "WinAnimation"),
      _gameOverSequenceState(refs.app.UI(), "GameOverSequence"),
      _gameOverPopupState(refs.app.UI(), "GameOverPopup"),
      _mainMenuState(refs.app.UI(), "MainMenu"),
      _gameManager(GameManager::Refs{_scoreVariable,
                                     _movesVariable,
                                     _timeVariable,
                                     _latestWinDateVariable,
                                     _totalWinsTodayVariable,
                                     _bestScoreTodayVariable,
                                     _fewestMovesTodayVariable,
                                     _fastestWinTodayVariable,
                                     _gameTypeVariable,
                                     _previousGameTypeVariable,
                                     _gamePausedVariable,
                                     refs.activeGameModeVariable,
                                     _settingsGameModeVariable,
                                     {&refs.app.GameState(), &refs.app.UI().GetEmptyPopup()},
                                     refs.app.GameState(),
                                     refs.app.UI(),
                                     refs.cardsManager,
                                     refs.movesManager,
                                     refs.gameResultSimulator,
                                     refs.journeysGameplayLogic,
                                     *this,
                                     *this,
                                     *this,
                                     refs.app.Routines(),
                                     refs.app.CalendarClock(),
                                     refs.onNewGameStartedEvent,
                                     refs.onDailyChallengeGameStartedEvent,
                                     refs.onRetryGameEvent,
                                     refs.onGameCompletedEvent,
                                     refs.onMoveCompletedEvent,
                                     _onGameLostEvent,
                                     _journeyGameLostEvent,
                                     _onGameStartedPerformanceEvent,
                                     refs.onGameFinishedPerformanceEvent,
                                     refs.app.InformationPopup()}),
      _scoringHandler(ScoringHandler::Refs{_scoreVariable, _timeVariable, _gameManager, refs.onMoveCompletedEvent,
                                           refs.onGameCompletedEvent, refs.onScoreEvent, _cardRevealConfig,
                                           _cardCompleteConfig, _timeBonusConfig, _undoConfig}),
      _statisticsManager(StatisticsManager::Refs{_scoreVariable,
                                                 _movesVariable,
                                                 _timeVariable,
                                                 _winStreakVariable,
                                                 refs.activeGameModeVariable,
                                                 refs.dailyChallengesManager,
                                                 refs.movesDataVariable,
                                                 _gameManager,
                                                 _totalGamesPlayedVariable,
                                                 _totalGamesStartedVariable,
                                                 {&_stats1, &_stats2, &_stats3, &_stats4},
                                                 refs.onGameCompletedEvent,
                                                 _onGameLostEvent,
                                                 _onStatsResetEvent,
                                                 refs.onGameReadyToBeInitializedEvent,
                                                 refs.app.Routines()}),
      _difficultyManager(DifficultyManager::Refs{_gameManager,
                                                 refs.journeysGameplayLogic,
                                                 _randomSeedsVariable,
                                                 {&_winnableSeeds1, &_winnableSeeds2, &_winnableSeeds3, &_winnableSeeds4},
                                                 QuickGameSeeds(),
                                                 refs.activeGameModeVariable,
                                                 _playedSeedsVariable,
                                                 refs.forceSeedVariable,
                                                 refs.seedVariable,
                                                 _totalGamesStartedVariable,
                                                 _totalGamesPlayedVariable,
                                                 _forceFirstLevelConfig,
                                                 refs.onGameCompletedEvent,
                                                 _onGameLostEvent,
                                                 refs.app.Random()}),
      _gameOverHandler(GameOverHandler::Refs{.screenLock = refs.screenLock,
                                             .gameManager = _gameManager,
                                             .uiSystem = refs.app.UI(),
                                             .routines = refs.app.Routines(),
                                             .winAnimationState = _winAnimationState,
                                             .gameOverSequenceState = _gameOverSequenceState,
                                             .gameOverPopupState = _gameOverPopupState,
                                             .onGameCompletedEvent = refs.onGameCompletedEvent,
                                             .onWinAnimationCompletedEvent = _onWinAnimationCompletedEvent,
                                             .onNewGameStartedEvent = refs.onNewGameStartedEvent,
                                             .onDailyChallengeGameStartedEvent = refs.onDailyChallengeGameStartedEvent,
                                             .onRetryGameEvent = refs.onRetryGameEvent}),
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
      _themeLoader(DefaultThemeLoader::Refs{refs.app.Assets(), _onThemesInitialized, _onBackgroundLoadedEvent,
                                            _onCardBackLoadedEvent, _onCardFaceLoadedEvent}),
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
      _startup(GameStartup::Refs{refs.app.UI(), _loadingPopup->State(), refs.app.GameState(), refs.cardsManager,
                                 _gameManager, _gameTypeVariable, refs.boardSettingsVariable,
                                 refs.journeysGameplayLogic, *this,
                                 refs.app.Routines(), _onThemesInitialized, _onGameLoadedEvent,
                                 _onMainScreenLoadedPerformanceEvent, refs.onNewGameStartedEvent,
                                 refs.onGameRestoredEvent,
                                 [&storage = refs.app.Storage(), &layout = refs.cardsDataVariable,
                                  &history = refs.movesDataVariable] {
                                     storage.KeepAside(layout.Key());
                                     storage.KeepAside(history.Key());
                                 },
                                 refs.onGameInitializedEvent}) {
    LoadSeedLists(seedLists);
    _loadingPopup->Enable();
    _endGame = std::make_unique<UIButton_EndGame>(UIButton_EndGame::Refs{
        _endGameButton, _gameManager, refs.movesManager, refs.app.UI(), _mainMenuState, *this});
}

GameFlowComposition::~GameFlowComposition() {
    OnDisable();
    _endGame.reset();
    _loadingPopup.reset();
}

void GameFlowComposition::BeginStartup() {
    _startup.Begin([this] { _themeLoader.LoadThemes(); });
}

std::map<int, GameSeedsVariable*> GameFlowComposition::QuickGameSeeds() {
    std::map<int, GameSeedsVariable*> seeds;
    for (int values = 1; values <= SeedListsAhead::QuickGameMaxValues; ++values) {
        auto& variable = _quickGameSeedsVariables[values];
        variable = std::make_unique<GameSeedsVariable>(_dispatcher, "quick_game_seeds_" + std::to_string(values));
        seeds.emplace(values, variable.get());
    }
    return seeds;
}

void GameFlowComposition::LoadSeedLists(const SeedListsAhead& seedLists) {
    GameSeedsVariable* winnable[] = {&_winnableSeeds1, &_winnableSeeds2, &_winnableSeeds3, &_winnableSeeds4};
    for (int suits = 1; suits <= 4; ++suits) {
        winnable[suits - 1]->SetDefaultValue(seedLists.List(SeedListFile::WinnableFileName(suits)));
    }
    for (auto& [values, seeds] : _quickGameSeedsVariables) {
        seeds->SetDefaultValue(seedLists.List(SeedListFile::QuickGameFileName(values)));
    }
    _randomSeedsVariable.SetDefaultValue(seedLists.List(SeedListFile::RandomPoolFileName()));
    const auto firstLevel = seedLists.List(SeedListFile::FirstLevelFileName());
    _forceFirstLevelConfig.SetValue(firstLevel);
}

std::vector<IStoredValue*> GameFlowComposition::StoredValues() {
    return {&_scoreVariable,          &_movesVariable,           &_timeVariable,
            &_latestWinDateVariable,  &_totalWinsTodayVariable,  &_bestScoreTodayVariable,
            &_fewestMovesTodayVariable, &_fastestWinTodayVariable, &_gameTypeVariable,
            &_previousGameTypeVariable, &_settingsGameModeVariable, &_winStreakVariable,
            &_totalGamesPlayedVariable, &_totalGamesStartedVariable, &_stats1,
            &_stats2,                 &_stats3,                  &_stats4,
            &_playedSeedsVariable};
}

void GameFlowComposition::OnEnable() {
    _cardRevealConfig.Enable();
    _cardCompleteConfig.Enable();
    _timeBonusConfig.Enable();
    _undoConfig.Enable();
    _cardFacesPaddingsConfig.Enable();
    _gameManager.OnEnable();
    _scoringHandler.OnEnable();
    _statisticsManager.OnEnable();
    _difficultyManager.OnEnable();
    _gameOverHandler.OnEnable();
    _audioManager.OnEnable();
    if (_stateSubscription == 0) {
        _stateSubscription =
            _refs.app.UI().onStateChanged.Subscribe([this](UIStateBase* state, bool) { OnUiStateChanged(state); });
    }
}

void GameFlowComposition::OnDisable() {
    if (_stateSubscription != 0) {
        _refs.app.UI().onStateChanged.Unsubscribe(_stateSubscription);
        _stateSubscription = 0;
    }
    _audioManager.OnDisable();
    _gameOverHandler.OnDisable();
    _difficultyManager.OnDisable();
    _statisticsManager.OnDisable();
    _scoringHandler.OnDisable();
    _gameManager.OnDisable();
    _cardRevealConfig.Disable();
    _cardCompleteConfig.Disable();
    _timeBonusConfig.Disable();
    _undoConfig.Disable();
    _cardFacesPaddingsConfig.Disable();
}

// Until the win animation, the game-over screen and the main menu exist, their states stand in for them: the
// animation ends at once, and the game-over popup and the main menu become messages that offer the next deal.
void GameFlowComposition::OnUiStateChanged(UIStateBase* state) {
    if (state == &_winAnimationState) {
        _refs.app.Routines().CallAfter(0.0f, [this] { _onWinAnimationCompletedEvent.Invoke(); });
    } else if (state == &_gameOverPopupState) {
        _refs.app.Routines().CallAfter(0.0f, [this] { OfferNextGame(); });
    } else if (state == &_mainMenuState) {
        _refs.app.Routines().CallAfter(0.0f, [this] { OfferGameAfterEnding(); });
    } else if (_nextGameOffered && (state == &_gameOverSequenceState || state == &_refs.app.GameState())) {
        // The offer was closed some other way than by its buttons.
        _refs.app.Routines().CallAfter(0.0f, [this] {
            if (_refs.app.UI().CurrentState() != &_refs.app.InformationPopupView().State()) {
                StartOfferedGame("close_menu_clicked");
            }
        });
    }
}

void GameFlowComposition::StartOfferedGame(const char* reason) {
    if (!_nextGameOffered) {
        return;
    }
    _nextGameOffered = false;
    _gameManager.StartGame(true, GameTypes::Regular, reason);
}

void GameFlowComposition::OfferNextGame() {
    _refs.app.UI().OnBack();
    _nextGameOffered = true;
    _refs.app.InformationPopup().Invoke(
        "game_won_title", "game_won_description", false,
        {{InformationPopupButton::Type::Accept, "new_deal", [this] { StartOfferedGame("new_game_clicked"); }}});
}

// The game was given up, so either choice deals at once: closing the menu while no game is in progress starts one.
void GameFlowComposition::OfferGameAfterEnding() {
    _refs.app.UI().OnBack();
    _nextGameOffered = true;
    _refs.app.InformationPopup().Invoke(
        "game_ended_title", "game_ended_description", false,
        {{InformationPopupButton::Type::Accept, "new_deal", [this] { StartOfferedGame("new_game_clicked"); }},
         {InformationPopupButton::Type::Decline, "back", [this] { StartOfferedGame("close_menu_clicked"); }}});
}

}  // namespace tenfold
