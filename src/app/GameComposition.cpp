#include "app/GameComposition.h"

#include "board/BarsLayout.h"

namespace tenfold {
namespace {

const Color kHintBoxColor{0.05f, 0.09f, 0.12f, 0.82f};

}  // namespace

GameComposition::GameComposition(Application& application, GameArt& art, const std::filesystem::path& assetsFolder)
    : _app(application),
      _dispatcher(application.MainThread()),
      _routines(application.Routines()),
      _storage(application.Storage()),
      _flow(GameFlowComposition::Refs{application,
                                      _cardsManager,
                                      _movesManager,
                                      *this,
                                      _noJourney,
                                      _noDailyChallenge,
                                      _movesDataVariable,
                                      _boardSettingsVariable,
                                      _gameModeVariable,
                                      _seedVariable,
                                      _debugSeedVariable,
                                      _screenLockedVariable,
                                      _onNewGameStartedEvent,
                                      _onDailyChallengeGameStartedEvent,
                                      _onRetryGameEvent,
                                      _onGameRestoredEvent,
                                      _onGameCompletedEvent,
                                      _onGameFinishedPerformanceEvent,
                                      _onMoveCompletedEvent,
                                      _onScoreEvent,
                                      _onGameReadyToBeInitializedEvent,
                                      _onCardsDealCompletedEvent},
            assetsFolder),
      _cardsManager(CardsManager::Refs{_gameModeVariable, _cardsDataVariable, _boardSettingsVariable, _noDailyChallenge,
                                       _flow.Difficulty(), _flow.Game(), _seedVariable, _noJourney}),
      _movesManager(MovesManager::Refs{_movesDataVariable,
                                       _cardsDataVariable,
                                       _boardSettingsVariable,
                                       _cardsManager,
                                       _hintsManager,
                                       _flow.Game(),
                                       _inputsHandler,
                                       _noJourney,
                                       _noDailyChallenge,
                                       *this,
                                       *this,
                                       _routines,
                                       application.Random(),
                                       _inGameChestProcessingVariable,
                                       _animationsProcessesVariable,
                                       _currentAnimationSpeedVariable,
                                       _autoNoMovesPopupConfig,
                                       _debugWinJourneyGameVariable,
                                       _wildCardsAmountConfig,
                                       _wildCardsMovesData,
                                       _onUndoClickedEvent,
                                       _onStockClickedEvent,
                                       _onHintUsedEvent,
                                       _onAutocompleteClickedEvent,
                                       _onMoveCompletedEvent,
                                       _onPreviousMoveCompletedEvent,
                                       _onLevelCompletionChangedEvent,
                                       _onBoardRefreshedEvent,
                                       _onSeriesPlacedEvent,
                                       _onGameCompletedEvent,
                                       _onGameFinishedPerformanceEvent}),
      _hintsManager(HintsManager::Refs{_movesManager, _cardsManager, _boardSettingsVariable, _onHintUsedEvent,
                                       _onHintCanceled, *this}),
      _simulator(GameResultSimulator::Refs{_onNewGameStartedEvent,
                                           _onCardsDealCompletedEvent,
                                           _cardsManager,
                                           _movesManager,
                                           _hintsManager,
                                           {&_gameModeVariable},
                                           _debugSeedVariable,
                                           _noJourney,
                                           _boardSettingsVariable,
                                           _routines,
                                           application.Random()}),
      _inputsHandler(InputsHandler::Refs{_screenLockedVariable, _inputsBlockProcesses, application.UI(),
                                         application.GameState(), _noJourney}),
      _art(art),
      _skin(art.Skin()) {
    BuildScreen(assetsFolder);
    Wire();
    StartFirstGame();
}

GameComposition::~GameComposition() {
    _app.Frames().RemoveHook(_frameHook);
    _app.Storage().SaveDirty();
    _boardAnimationHandler->OnDisable();
    _board->OnDisable();
    _background->OnDisable();
    _cameraResize->OnDisable();
    _movesManager.OnDisable();
    _simulator.OnDisable();
    _flow.OnDisable();
    _screenOverlay.reset();
    _statsPopup.reset();
    _bars.reset();
    _boardAnimationHandler.reset();
    _foundationHighlightHandler.reset();
    _scoreLabelHandler.reset();
    _hintBoxView.reset();
    _hintView.reset();
    _board.reset();
    _cameraResize.reset();
    _background.reset();
}

void GameComposition::BuildScreen(const std::filesystem::path& assetsFolder) {
    Scene& scene = _app.MainScene();
    _background = std::make_unique<BackgroundView>(BackgroundView::Refs{
        scene.World(), _flow.Themes(), _flow.GameType(), _flow.BackgroundLoaded(), _onNewGameStartedEvent,
        _onDailyChallengeGameStartedEvent});
    _screen = &_app.ScreensLayer().AddChild<UINode>("BoardScreen");
    _screen->Stretch();
    RenderBackend* backend = _app.MainWindow().IsOpen() ? &_app.MainWindow().Backend() : nullptr;
    _bars = std::make_unique<BarsComposition>(BarsComposition::Refs{
        _app, _art.Bars(backend), assetsFolder, *_screen, _app.PopupsLayer(), _movesManager, _cardsManager, _hintsManager, _movesDataVariable, _wildCardsMovesData, *this,
        _inputsHandler, _flow.Score(), _flow.Moves(), _flow.Time(), _flow.TotalGamesPlayed(), _onUndoClickedEvent, _onAutocompleteClickedEvent,
        _onMoveCompletedEvent, _onBoardRefreshedEvent, _onGameInitializedEvent, _onLevelCompletionChangedEvent,
        _onCardsDealCompletedEvent, _onHintUsedEvent,
        [this] { OpenMenu(); }, [this] { _flow.Game().StartGame(true, GameTypes::Regular, "new_game_clicked"); },
        [this](int column) { return ColumnEndOnScreenLayer(column); }});
    _statsState = std::make_unique<UIStatePopup>(_app.UI(), "Stats");
    _statsPopup = std::make_unique<Popup_Stats>(Popup_Stats::Refs{
        _app.UI(), _app.Tweens(), _app.Fonts(), _app.Art(), _app.PopupsLayer(), *_statsState, _flow.Statistics(),
        _flow.StatsSuit(), _flow.StatsReset(), _app.InformationPopup(), _app.Localization()});
    _statsPopup->Enable();
    _topBar = &_bars->Top().Root();
    _bottomBar = &_bars->Bottom().Root();
    _scoreLabelsLayer = &_screen->AddChild<UINode>("ScoreLabels");
    _scoreLabelsLayer->Stretch();
    _hintBox = &_screen->AddChild<Image>("HintBox");
    _hintBox->Place({0.5f, 0.0f}, {0.0f, BarsLayout::BottomBarHeight + 110.0f}, {960.0f, 130.0f});
    _hintBox->SetColor(kHintBoxColor);
    _hintBox->SetRaycastTarget(false);
    _hintText = &_hintBox->AddChild<Text>(_app.Fonts(), "HintText");
    _hintText->Stretch(30, 10, 30, 10);
    _hintText->SetFontSize(46);
    _hintText->SetFace(FontFace::SansBold);
    // Last on the board screen, so it lies over the table and both bars.
    _screenOverlay = std::make_unique<ScreenOverlayView>(*_screen, _inputsHandler);
}

void GameComposition::Wire() {
    Scene& scene = _app.MainScene();
    _cameraResize = std::make_unique<CameraResize>(CameraResize::Refs{
        scene.MainCamera(), scene.UI(), *_topBar, _cardsTopOffsetVariable, _routines, {&_onScreenChangedEvent}});
    _board = std::make_unique<BoardView>(BoardView::Refs{scene,
                                                         _app.Tweens(),
                                                         _routines,
                                                         _skin,
                                                         _app.MainWindow().IsOpen() ? &_app.MainWindow().Backend() : nullptr,
                                                         *_screen,
                                                         *_topBar,
                                                         *_bottomBar,
                                                         _cardsManager,
                                                         _movesManager,
                                                         _hintsManager,
                                                         _simulator,
                                                         _flow.Game(),
                                                         _inputsHandler,
                                                         *this,
                                                         _app.AppReview(),
                                                         [this] { return _flow.Scoring().CardRevealScore(); },
                                                         [this] { return _flow.Scoring().CardCompleteScore(); },
                                                         _distanceBetweenOpenedCardsVariable,
                                                         _distanceBetweenClosedCardsVariable,
                                                         _cardsOffsetCoefVariable,
                                                         _screenLockedVariable,
                                                         _boardInitializedVariable,
                                                         _isGameReplayedVariable,
                                                         _animationsProcessesVariable,
                                                         _boardSettingsVariable,
                                                         _wildCardsMovesData,
                                                         _onNewGameStartedEvent,
                                                         _onDailyChallengeGameStartedEvent,
                                                         _onRetryGameEvent,
                                                         _onGameRestoredEvent,
                                                         _onGameReadyToBeInitializedEvent,
                                                         _onGameInitializedEvent,
                                                         _onMoveCompletedEvent,
                                                         _onPreviousMoveCompletedEvent,
                                                         _onCardsDealCompletedEvent,
                                                         _onGameplayStartedEvent,
                                                         _journeyGameStartedEvent,
                                                         _onStockClickedEvent,
                                                         _onScoreEvent,
                                                         _rightHandedModeVariable,
                                                         _boardViewReference});
    _hintView = std::make_unique<HintView>(HintView::Refs{_app.Tweens(), *_board, _cardsManager, _skin,
                                                          _cardsOffsetCoefVariable, _distanceBetweenOpenedCardsVariable,
                                                          _onHintUsedEvent, _onStockClickedEvent, _onUndoClickedEvent,
                                                          _onHintCanceled, _rightHandedModeVariable, _routines});
    _hintBoxView = std::make_unique<HintBoxView>(HintBoxView::Refs{*_hintBox, *_hintText, _app.Tweens(), _cardsManager,
                                                                   _app.Localization(), _board->OnCardDragStarted(),
                                                                   _onMoveCompletedEvent, _onHintUsedEvent});
    _scoreLabelHandler = std::make_unique<ScoreLabelHandler>(ScoreLabelHandler::Refs{
        *_board, _app.MainScene(), *_scoreLabelsLayer, _app.Fonts(), _app.Tweens(), &_onScoreEvent});
    _foundationHighlightHandler = std::make_unique<FoundationHighlightHandler>(FoundationHighlightHandler::Refs{
        *_board, _board->Content(), _app.Tweens(), _app.Random(),
        _app.MainWindow().IsOpen() ? &_app.MainWindow().Backend() : nullptr, &_onScoreEvent});
    // Popups over the board leave it in sight; only the board screen brings the frame back. No screen that covers
    // the board exists yet, so none hides it.
    _boardAnimationHandler = std::make_unique<BoardAnimationHandler>(BoardAnimationHandler::Refs{
        _board->ContentHandMode(), *_topBar, *_bottomBar, _board->ColumnPlaceholders(), _onNewGameStartedEvent,
        _onGameCompletedEvent, _onRetryGameEvent, _onDailyChallengeGameStartedEvent, {}, {&_app.GameState()},
        _app.UI(), _app.Tweens()});
    _flow.OnEnable();
    _movesManager.OnEnable();
    _simulator.OnEnable();
    _cameraResize->OnEnable();
    _background->OnEnable();
    _board->OnEnable();
    _boardAnimationHandler->OnEnable();
    _bars->AttachBoard(*_board);
    // A new window shape refits the camera, then the card pictures follow the camera's scale.
    _frameHook = _app.Frames().AddHook(FramePhase::Update, [this](float) {
        const Vector2 screen = _app.MainScene().UI().ScreenPixels();
        if (screen != _lastScreen) {
            _lastScreen = screen;
            _onScreenChangedEvent.Invoke();
        }
        _board->FitCardsToScreen();
    });
}

void GameComposition::OpenMenu() {
    _app.InformationPopup().Invoke(
        "menu_title", "menu_description", false,
        {{InformationPopupButton::Type::Accept, "new_deal",
          [this] { _flow.Game().StartGame(true, GameTypes::Regular, "new_game_clicked"); }},
         {InformationPopupButton::Type::Accept, "statistics", [this] { _statsState->Activate(); }},
         {InformationPopupButton::Type::Accept, "end_game", [this] { _flow.EndGame().OnButtonClick(); }},
         {InformationPopupButton::Type::Accept, _rightHandedModeVariable.Value() ? "left_hand_mode" : "right_hand_mode",
          [this] { _rightHandedModeVariable.SetValue(!_rightHandedModeVariable.Value()); }},
         {InformationPopupButton::Type::Decline, "back", [] {}}});
}

void GameComposition::ShowNoMovesPopup() {
    if (_bars) {
        _bars->NoMoreMovesState().Activate();
    }
}

void GameComposition::ShowWildCardsSelectionPopup() {
    if (_bars) {
        _bars->WildCardsSelectionState().Activate();
    }
}

Vector2 GameComposition::ColumnEndOnScreenLayer(int column) const {
    const auto& cards = _cardsManager.GetCardsInColumn(column);
    Vector2 world = _board->ColumnViews()[std::size_t(column)]->Position();
    if (!cards.empty()) {
        if (const CardView* last = _board->ViewOf(*cards.back())) {
            world = last->WorldPosition();
        }
    }
    const Scene& scene = _app.MainScene();
    return scene.ScreenToCanvas(scene.MainCamera().WorldToScreenPoint(world));
}

void GameComposition::StartFirstGame() { _flow.BeginStartup(); }

}  // namespace tenfold
