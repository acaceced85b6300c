#include "app/GameComposition.h"

#include "board/BarsLayout.h"
#include "engine/Log.h"

namespace tenfold {
namespace {

const Color kHintBoxColor{0.05f, 0.09f, 0.12f, 0.82f};
constexpr int kDefaultWildCardsAmount = 3;

}  // namespace

GameComposition::GameComposition(Application& application, GameArt& art, const SeedListsAhead& seedLists,
                                 const std::filesystem::path& assetsFolder)
    : _app(application),
      _wildCardsAmountConfig(application.RemoteConfig(), application.MainThread(), "wild_cards_amount",
                             kDefaultWildCardsAmount),
      _dispatcher(application.MainThread()),
      _routines(application.Routines()),
      _flow(GameFlowComposition::Refs{application,
                                      _rules.cardsManager,
                                      _rules.movesManager,
                                      *this,
                                      _noJourney,
                                      _noDailyChallenge,
                                      _cardsDataVariable,
                                      _movesDataVariable,
                                      _boardSettingsVariable,
                                      _gameModeVariable,
                                      _seedVariable,
                                      _debugSeedVariable,
                                      _screenLock,
                                      _onNewGameStartedEvent,
                                      _onDailyChallengeGameStartedEvent,
                                      _onRetryGameEvent,
                                      _onGameRestoredEvent,
                                      _onGameCompletedEvent,
                                      _onGameFinishedPerformanceEvent,
                                      _onMoveCompletedEvent,
                                      _onScoreEvent,
                                      _onGameReadyToBeInitializedEvent,
                                      _onGameInitializedEvent,
                                      _onCardsDealCompletedEvent},
            seedLists, assetsFolder),
      _rules(RulesState{.gameModeVariable = _gameModeVariable,
                        .cardsDataVariable = _cardsDataVariable,
                        .boardSettingsVariable = _boardSettingsVariable,
                        .movesDataVariable = _movesDataVariable,
                        .seedVariable = _seedVariable,
                        .inGameChestProcessingVariable = _inGameChestProcessingVariable,
                        .animationsProcessesVariable = _animationsProcessesVariable,
                        .currentAnimationSpeedVariable = _currentAnimationSpeedVariable,
                        .autoNoMovesPopupConfig = _autoNoMovesPopupConfig,
                        .debugWinJourneyGameVariable = _debugWinJourneyGameVariable,
                        .wildCardsAmountConfig = _wildCardsAmountConfig,
                        .wildCardsMovesData = _wildCardsMovesData,
                        .onUndoClickedEvent = _onUndoClickedEvent,
                        .onStockClickedEvent = _onStockClickedEvent,
                        .onHintUsedEvent = _onHintUsedEvent,
                        .onHintCanceled = _onHintCanceled,
                        .onAutocompleteClickedEvent = _onAutocompleteClickedEvent,
                        .onMoveCompletedEvent = _onMoveCompletedEvent,
                        .onMoveConsequencesEvent = _onMoveConsequencesEvent,
                        .onRunLandedEvent = _onRunLandedEvent,
                        .onPreviousMoveCompletedEvent = _onPreviousMoveCompletedEvent,
                        .onLevelCompletionChangedEvent = _onLevelCompletionChangedEvent,
                        .onBoardRefreshedEvent = _onBoardRefreshedEvent,
                        .onSeriesPlacedEvent = _onSeriesPlacedEvent,
                        .onGameCompletedEvent = _onGameCompletedEvent,
                        .onGameFinishedPerformanceEvent = _onGameFinishedPerformanceEvent},
             RulesSurroundings{.routines = _routines,
                               .random = application.Random(),
                               .seedSource = _flow.Difficulty(),
                               .dailyChallenge = _noDailyChallenge,
                               .session = _flow.Game(),
                               .input = _inputsHandler,
                               .popups = *this,
                               .journey = _noJourney,
                               .simulation = *this,
                               .board = *this}),
      _simulator(GameResultSimulator::Refs{_onNewGameStartedEvent, _onCardsDealCompletedEvent, _rules.cardsManager,
                                           _rules.movesManager, _rules.hintsManager, {&_gameModeVariable}, _debugSeedVariable,
                                           _noJourney, _boardSettingsVariable, _routines, application.Random()}),
      _inputsHandler(InputsHandler::Refs{.screenLockedVariable = _screenLockedVariable,
                                         .screenLock = _screenLock,
                                         .inputsBlockProcesses = _inputsBlockProcesses,
                                         .uiSystem = application.UI(),
                                         .gameState = application.GameState(),
                                         .journeysGameplayLogic = _noJourney}),
      _art(art),
      _skin(CardSkin::Refs{_flow.Themes(), application.Assets(), _flow.CardFacesPaddings(), _flow.CardBackLoaded(),
                           _flow.CardFaceLoaded()}) {
    _wildCardsAmountConfig.Enable();
    CheckWildCardsAmount();
    _wildCardsAmountSubscription = _wildCardsAmountConfig.Subscribe([this] { CheckWildCardsAmount(); });
    for (IStoredValue* value : StoredValues()) {
        application.Storage().Track(*value);
    }
    BuildScreen(assetsFolder);
    Wire();
    StartFirstGame();
}

std::vector<IStoredValue*> GameComposition::StoredValues() {
    std::vector<IStoredValue*> values{&_gameModeVariable, &_cardsDataVariable, &_boardSettingsVariable,
                                      &_movesDataVariable, &_seedVariable, &_rightHandedModeVariable,
                                      &_currentAnimationSpeedVariable};
    for (IStoredValue* value : _flow.StoredValues()) {
        values.push_back(value);
    }
    return values;
}

GameComposition::~GameComposition() {
    _wildCardsAmountConfig.Unsubscribe(_wildCardsAmountSubscription);
    _app.Frames().RemoveHook(_frameHook);
    _app.Storage().SaveDirty();
    for (IStoredValue* value : StoredValues()) {
        _app.Storage().Untrack(*value);
    }
    _boardAnimationHandler->OnDisable();
    _board->OnDisable();
    _background->OnDisable();
    _cameraResize->OnDisable();
    _rules.movesManager.OnDisable();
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
        _app, _art.Bars(backend), assetsFolder, *_screen, _app.PopupsLayer(), _rules.movesManager, _rules.cardsManager, _rules.hintsManager, _movesDataVariable, _wildCardsMovesData, *this,
        _inputsHandler, *this, _flow.Score(), _flow.Moves(), _flow.Time(), _flow.TotalGamesPlayed(),
        _onUndoClickedEvent, _onAutocompleteClickedEvent,
        _onMoveCompletedEvent, _onBoardRefreshedEvent, _onGameInitializedEvent, _onLevelCompletionChangedEvent,
        _onCardsDealCompletedEvent, _onHintUsedEvent,
        [this] { OpenMenu(); }, [this] { _flow.Game().StartGame(true, GameTypes::Regular, "new_game_clicked"); },
        [this](int column) { return ColumnEndOnScreenLayer(column); }});
    _statsPopup = std::make_unique<Popup_Stats>(Popup_Stats::Refs{
        _app.UI(), _app.Tweens(), _app.Fonts(), _app.Art(), _app.PopupsLayer(), _flow.Statistics(),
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
                                                         _app.Random(),
                                                         _skin,
                                                         _app.MainWindow().IsOpen() ? &_app.MainWindow().Backend() : nullptr,
                                                         *_screen,
                                                         *_topBar,
                                                         *_bottomBar,
                                                         _rules.cardsManager,
                                                         _rules.movesManager,
                                                         _rules.hintsManager,
                                                         _simulator,
                                                         _flow.Game(),
                                                         _noJourney,
                                                         _inputsHandler,
                                                         *this,
                                                         _app.AppReview(),
                                                         [this] { return _flow.Scoring().CardRevealScore(); },
                                                         [this] { return _flow.Scoring().CardCompleteScore(); },
                                                         _distanceBetweenOpenedCardsVariable,
                                                         _distanceBetweenClosedCardsVariable,
                                                         _cardsOffsetCoefVariable,
                                                         _screenLock,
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
                                                         _onMoveConsequencesEvent,
                                                         _onRunLandedEvent,
                                                         _onCardsDealCompletedEvent,
                                                         _onGameplayStartedEvent,
                                                         _journeyGameStartedEvent,
                                                         _onStockClickedEvent,
                                                         _onScoreEvent,
                                                         _rightHandedModeVariable,
                                                         _boardViewReference,
                                                         _flow.Audio()});
    _hintView = std::make_unique<HintView>(HintView::Refs{_app.Tweens(), *_board, _rules.cardsManager, _skin,
                                                          _cardsOffsetCoefVariable, _distanceBetweenOpenedCardsVariable,
                                                          _onHintUsedEvent, _onStockClickedEvent, _onUndoClickedEvent,
                                                          _onHintCanceled, _rightHandedModeVariable, _routines});
    _hintBoxView = std::make_unique<HintBoxView>(HintBoxView::Refs{*_hintBox, *_hintText, _app.Tweens(), _rules.cardsManager,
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
    _rules.movesManager.OnEnable();
    _simulator.OnEnable();
    _cameraResize->OnEnable();
    _background->OnEnable();
    _board->OnEnable();
    _boardAnimationHandler->OnEnable();
    _bars->AttachBoard(*_board);
    // A new window shape refits the camera; then the card pictures follow the camera's scale and the columns
    // the height left between the bars.
    _frameHook = _app.Frames().AddHook(FramePhase::Update, [this](float) {
        const Vector2 screen = _app.MainScene().UI().ScreenPixels();
        if (screen != _lastScreen) {
            _lastScreen = screen;
            _onScreenChangedEvent.Invoke();
        }
        _board->FitCardsToScreen();
        const Camera& camera = _app.MainScene().MainCamera();
        const Vector2 view{camera.OrthographicSize(), camera.Position().y};
        if (view != _lastCameraView) {
            _lastCameraView = view;
            _board->CalculateColumnsOffset();
        }
    });
}

void GameComposition::OpenMenu() {
    _app.InformationPopup().Invoke(
        "menu_title", "menu_description", false,
        {{InformationPopupButton::Type::Accept, "new_deal",
          [this] { _flow.Game().StartGame(true, GameTypes::Regular, "new_game_clicked"); }},
         {InformationPopupButton::Type::Accept, "statistics", [this] { _statsPopup->Open(); }},
         {InformationPopupButton::Type::Accept, "end_game", [this] { _flow.EndGame().OnButtonClick(); }},
         {InformationPopupButton::Type::Accept, _rightHandedModeVariable.Value() ? "left_hand_mode" : "right_hand_mode",
          [this] { _rightHandedModeVariable.SetValue(!_rightHandedModeVariable.Value()); }},
         {InformationPopupButton::Type::Decline, "back", [] {}}});
}

void GameComposition::ShowNoMovesPopup() {
    if (_bars) {
        _bars->NoMovesPopup().Open();
    }
}

void GameComposition::ShowWildCardsSelectionPopup() {
    if (_bars) {
        _bars->WildCardsSelectionPopup().Open();
    }
}

Vector2 GameComposition::ColumnEndOnScreenLayer(int column) const {
    const Vector2 world = _board->Content().WorldMatrix().Apply(_board->ColumnEndPosition(column));
    const Scene& scene = _app.MainScene();
    return scene.ScreenToCanvas(scene.MainCamera().WorldToScreenPoint(world));
}

void GameComposition::StartFirstGame() { _flow.BeginStartup(); }

void GameComposition::CheckWildCardsAmount() {
    const int amount = _wildCardsAmountConfig.Value();
    const int columns = _boardSettingsVariable.Value().CountOfColumnsOnBoard;
    if (amount >= 1 && amount <= columns) {
        return;
    }
    Log::Warning("GameComposition", "wild_cards_amount " + std::to_string(amount) + " is not between 1 and " +
                                        std::to_string(columns) + "; " + std::to_string(kDefaultWildCardsAmount) +
                                        " are offered");
    _wildCardsAmountConfig.SetValue(kDefaultWildCardsAmount);
}

}  // namespace tenfold
