#include "app/GameFlowComposition.h"

#include "services/SeedListFile.h"

#include <string>

namespace tenfold {
namespace {

// The short decks of quick games hold from one to thirteen values per suit.
constexpr int kQuickGameMaxValues = 13;

std::vector<std::int32_t> LoadSeeds(const std::string& fileName) {
    const std::vector<int> seeds = SeedListFile::Load(SeedListFile::DefaultFolder() / fileName);
    return std::vector<std::int32_t>(seeds.begin(), seeds.end());
}

}  // namespace

GameFlowComposition::GameFlowComposition(Refs refs, const std::filesystem::path& assetsFolder)
    : _refs(refs),
      _dispatcher(refs.app.MainThread()),
      _remote(refs.app.RemoteConfig()),
      _storage(refs.app.Storage()),
      _winAnimationState(refs.app.UI(), "WinAnimation"),
      _gameOverSequenceState(refs.app.UI(), "GameOverSequence"),
      _gameOverPopupState(refs.app.UI(), "GameOverPopup"),
      _loadingState(refs.app.UI(), "Popup_Loading"),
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
      _difficultyManager(
          DifficultyManager::Refs{_gameManager,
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
      _gameOverHandler(GameOverHandler::Refs{
          refs.screenLockedVariable, _gameManager, refs.app.UI(), refs.app.Routines(), _winAnimationState,
          _gameOverSequenceState, _gameOverPopupState, refs.onGameCompletedEvent, _onWinAnimationCompletedEvent}),
      _music(refs.app.Audio(), refs.app.Routines(), assetsFolder / "Audio" / "music.wav", 0.6f, true),
      _cardSound(refs.app.Audio(), refs.app.Routines(), assetsFolder / "Audio" / "card.wav", 0.8f),
      _audioManager(AudioManager::Refs{refs.gameResultSimulator, _onGameLoadedEvent, refs.onMoveCompletedEvent, _music,
                                       _cardSound}),
      _themeLoader(DefaultThemeLoader::Refs{refs.app.Assets(), _onThemesInitialized, _onBackgroundLoadedEvent}),
      _startup(GameStartup::Refs{refs.app.UI(), _loadingState, refs.app.GameState(), refs.cardsManager, _gameManager,
                                 _gameTypeVariable, refs.boardSettingsVariable, refs.journeysGameplayLogic, *this,
                                 refs.app.Routines(), _onThemesInitialized, _onGameLoadedEvent,
                                 _onMainScreenLoadedPerformanceEvent, refs.onNewGameStartedEvent,
                                 refs.onGameRestoredEvent}) {
    LoadSeedLists();
    _loadingPopup = std::make_unique<Popup_Loading>(Popup_Loading::Refs{
        refs.app.UI(), _loadingState, refs.app.PopupsLayer(), refs.app.Fonts(), refs.app.Tweens(), refs.app.Routines(),
        refs.app.Localization(), [this] { return _themeLoader.LoadProgress(); }});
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
    for (int values = 1; values <= kQuickGameMaxValues; ++values) {
        auto& variable = _quickGameSeedsVariables[values];
        variable = std::make_unique<GameSeedsVariable>(_dispatcher, "quick_game_seeds_" + std::to_string(values));
        seeds.emplace(values, variable.get());
    }
    return seeds;
}

void GameFlowComposition::LoadSeedLists() {
    GameSeedsVariable* winnable[] = {&_winnableSeeds1, &_winnableSeeds2, &_winnableSeeds3, &_winnableSeeds4};
    for (int suits = 1; suits <= 4; ++suits) {
        winnable[suits - 1]->SetDefaultValue(LoadSeeds(SeedListFile::WinnableFileName(suits)));
    }
    for (auto& [values, seeds] : _quickGameSeedsVariables) {
        seeds->SetDefaultValue(LoadSeeds(SeedListFile::QuickGameFileName(values)));
    }
    _randomSeedsVariable.SetDefaultValue(LoadSeeds(SeedListFile::RandomPoolFileName()));
    const auto firstLevel = LoadSeeds(SeedListFile::FirstLevelFileName());
    _forceFirstLevelConfig.SetValue(firstLevel);
}

void GameFlowComposition::OnEnable() {
    _cardRevealConfig.Enable();
    _cardCompleteConfig.Enable();
    _timeBonusConfig.Enable();
    _undoConfig.Enable();
    _gameManager.OnEnable();
    _scoringHandler.OnEnable();
    _statisticsManager.OnEnable();
    _difficultyManager.OnEnable();
    _gameOverHandler.OnEnable();
    _audioManager.OnEnable();
    if (!_stateSubscription.IsSubscribed()) {
        _stateSubscription =
            _refs.app.UI().onStateChanged.Subscribe([this](UIStateBase* state, bool) { OnUiStateChanged(state); });
    }
}

void GameFlowComposition::OnDisable() {
    _stateSubscription.Reset();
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
    }
}

void GameFlowComposition::OfferNextGame() {
    _refs.app.UI().OnBack();
    _refs.app.InformationPopup().Invoke(
        "game_won_title", "game_won_description", false,
        {{InformationPopupButton::Type::Accept, "new_deal", [this] {
              _refs.screenLockedVariable.SetValue(false);
              _gameManager.StartGame(true, GameTypes::Regular, "new_game_clicked");
          }}});
}

// The game was given up, so either choice deals at once: closing the menu while no game is in progress starts one.
void GameFlowComposition::OfferGameAfterEnding() {
    _refs.app.UI().OnBack();
    _refs.app.InformationPopup().Invoke(
        "game_ended_title", "game_ended_description", false,
        {{InformationPopupButton::Type::Accept, "new_deal",
          [this] { _gameManager.StartGame(true, GameTypes::Regular, "new_game_clicked"); }},
         {InformationPopupButton::Type::Decline, "back",
          [this] { _gameManager.StartGame(true, GameTypes::Regular, "close_menu_clicked"); }}});
}

}  // namespace tenfold
