/*
 * Builds the running game out of its parts and takes them down again. The shared variables and
 * events are members here, and the parts get references to them, so a move or a new deal travels
 * from one part to another through those events. The constructor makes the adverts, flow, rules
 * and simulator as members, BuildScreen adds the screen, bars and menu, Wire adds the board and
 * what depends on it and switches the parts on, and the first game starts last. Many callbacks
 * look their target up when they run, so they can name parts built after them. A frame hook then
 * keeps camera, cards and columns fitted to the window.
 */
#include "app/GameComposition.h"

#include "board/BarsLayout.h"
#include "engine/Log.h"

namespace tenfold {
namespace {

const Color kHintBoxColor{0.05f, 0.09f, 0.12f, 0.82f};
// Serves twice: as the default of the remote setting, and as the amount that CheckWildCardsAmount
// puts back when the setting is out of range.
constexpr int kDefaultWildCardsAmount = 3;
// The hint's words float this far over the bottom bar's bottom edge.
constexpr float kHintBoxHeightOverBar = BarsLayout::BottomBarHeight + 110.0f;

}  // namespace

// Members are constructed in the order the class declares them, whatever the order of this list.
// That order matters: _flow calls _ads.DisplayHandler(), _rules calls _flow.Difficulty() and
// _flow.Game(), and _skin calls _flow.Themes(), so the adverts have to precede the flow, and the
// flow the rules and the skin. The flow in turn receives references into _rules, which it can
// store but not use while it is being constructed. This object also stands in as several
// interfaces, so calls through those references have to wait until the parts they reach are built.
GameComposition::GameComposition(Application& application, GameArt& art, const SeedListsAhead& seedLists,
                                 const std::filesystem::path& assetsFolder)
    : _app(application),
      _wildCardsAmountConfig(application.RemoteConfig(), application.MainThread(), "wild_cards_amount",
                             kDefaultWildCardsAmount),
      _dispatcher(application.MainThread()),
      _routines(application.Routines()),
      _storage(application.Storage()),
      _ads({.app = application, .popupsLayer = application.PopupsLayer(), .screensLayer = application.ScreensLayer()}),
      _flow(
          GameFlowComposition::Refs{
              .app = application,
              .cardsManager = _rules.cardsManager,
              .movesManager = _rules.movesManager,
              .gameResultSimulator = *this,
              .journeysGameplayLogic = _noJourney,
              .dailyChallengesManager = *this,
              .dailyChallengeActivation = *this,
              .cardsDataVariable = _cardsDataVariable,
              .movesDataVariable = _movesDataVariable,
              .boardSettingsVariable = _boardSettingsVariable,
              .activeGameModeVariable = _gameModeVariable,
              .seedVariable = _seedVariable,
              .forceSeedVariable = _debugSeedVariable,
              .onNewGameStartedEvent = _onNewGameStartedEvent,
              .onDailyChallengeGameStartedEvent = _onDailyChallengeGameStartedEvent,
              .onRetryGameEvent = _onRetryGameEvent,
              .onGameRestoredEvent = _onGameRestoredEvent,
              .onGameCompletedEvent = _onGameCompletedEvent,
              .onGameFinishedPerformanceEvent = _onGameFinishedPerformanceEvent,
              .onMoveCompletedEvent = _onMoveCompletedEvent,
              .onScoreEvent = _onScoreEvent,
              .onGameReadyToBeInitializedEvent = _onGameReadyToBeInitializedEvent,
              .onGameInitializedEvent = _onGameInitializedEvent,
              .onCardsDealCompletedEvent = _onCardsDealCompletedEvent,
              .interstitialAds = _ads.DisplayHandler(),
          },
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
                               .dailyChallenge = *this,
                               .session = _flow.Game(),
                               .input = _inputsHandler,
                               .popups = *this,
                               .journey = _noJourney,
                               .simulation = *this,
                               .board = *this}),
      _simulator(GameResultSimulator::Refs{
          .onNewGameStartedEvent = _onNewGameStartedEvent,
          .onCardsDealCompletedEvent = _onCardsDealCompletedEvent,
          .cardsManager = _rules.cardsManager,
          .movesManager = _rules.movesManager,
          .hintsManager = _rules.hintsManager,
          .gameModeVariables = {&_gameModeVariable},
          .debugSeedVariable = _debugSeedVariable,
          .journeysGameplayLogic = _noJourney,
          .boardSettingsVariable = _boardSettingsVariable,
          .routines = _routines,
          .random = application.Random(),
      }),
      _inputsHandler(InputsHandler::Refs{.screenLockedVariable = _screenLockedVariable,
                                         .screenLock = _screenLock,
                                         .inputsBlockProcesses = _inputsBlockProcesses,
                                         .uiSystem = application.UI(),
                                         .gameState = application.GameState(),
                                         .journeysGameplayLogic = _noJourney}),
      _art(art),
      _skin(CardSkin::Refs{
          .themesManager = _flow.Themes(),
          .assetStore = application.Assets(),
          .cardFacesPaddingsVariable = _flow.CardFacesPaddings(),
          .onCardBackLoadedEvent = _flow.CardBackLoaded(),
          .onCardFaceLoadedEvent = _flow.CardFaceLoaded(),
          .mainThread = application.MainThread(),
      }) {
    _wildCardsAmountConfig.Enable();
    // The direct call deals with the amount that is already there; the subscription on the next
    // line deals with later changes. Since it comes first, a correction made here does not run
    // this subscriber.
    CheckWildCardsAmount();
    _wildCardsAmountSubscription = _wildCardsAmountConfig.Subscribe([this] { CheckWildCardsAmount(); });
    // BuildScreen has to run before Wire, which dereferences what it leaves behind: the bars and
    // their root nodes, the menu, the progression and its views, the hint box and the layer for
    // the score labels.
    BuildScreen(assetsFolder);
    Wire(assetsFolder);
    // The chest needs the rewards and the game-over popup, which Wire creates, besides the
    // progression and the menu's debug popup from BuildScreen, so it cannot be made any earlier.
    _starChest = std::make_unique<StarChestComposition>(StarChestComposition::Refs{
        .app = _app,
        .progression = *_progression,
        .gameManager = _flow.Game(),
        .ads = _ads.DisplayHandler(),
        .rewards = *_rewards,
        .debugPopup = _menu->Debug(),
        .gameOverState = _gameOver->PopupState(),
        .assetsFolder = assetsFolder,
    });
    // The ceremony is built before the chest, yet has to show it. The tie is therefore made here,
    // once both exist: the chest is placed in an area of the game-over popup, and what that
    // returns is handed to the ceremony.
    _gameOver->Ceremony().SetStarChest(_starChest->EmbedInGameOver(_gameOver->Popup().StarChestArea()));
    // Has to stay last, so that the events of the first deal find their listeners built and
    // enabled.
    StartFirstGame();
}

// The order is deliberate. The callbacks that reach into the parts are cut first, then changed
// values are saved, then parts go before the ones they hold references to. The board and its
// companions are stopped as a group before the first of them is released. Members held by value,
// such as _flow, _rules and _ads, are still alive throughout this body and are destroyed after it,
// so the parts released here can still refer to them.
GameComposition::~GameComposition() {
    _wildCardsAmountSubscription.Reset();
    // MakeRoomForBanner uses the bars, the hint box and the board. Without this, a banner that
    // vanishes during the teardown could call it after they are gone.
    _bannerSubscription.Reset();
    // The hook dereferences _board on each frame, so it must be removed before the board is
    // released.
    _app.Frames().RemoveHook(_frameHook);
    _app.Storage().SaveDirty();
    // The stars' bar that the chest keeps in the game-over screen goes first.
    _starChest.reset();
    // Before the progression and the adverts, which its ceremony holds.
    _gameOver.reset();
    _settings.reset();
    // The goals hold the menu, the top bar and an event of the progression; the rewards hold two
    // of the progression's managers and the main menu's state. Both therefore go while the
    // progression, the menu and the bars still exist.
    _goals.reset();
    _rewards.reset();
    // The views refer to the progression and sit on the top bar, so they are released ahead of
    // both.
    _progressionViews.reset();
    _progression.reset();
    // From here to the adverts the parts are only disabled. Each can still reach its neighbours
    // while it stops, because the releases begin after the last OnDisable.
    _boardAnimationHandler->OnDisable();
    _board->OnDisable();
    _background->OnDisable();
    _cameraResize->OnDisable();
    _rules.movesManager.OnDisable();
    _simulator.OnDisable();
    _flow.OnDisable();
    _ads.OnDisable();
    _screenOverlay.reset();
    // The menu holds the top bar's menu button and the tutorial holds a variable that belongs to
    // the bars, so both are released before _bars.
    _menu.reset();
    _tutorial.reset();
    _statsPopup.reset();
    _bars.reset();
    _boardAnimationHandler.reset();
    // Before the board, whose card views it may still hold on its anchors.
    _winAnimation.reset();
    // The highlight, the score labels, the hint box view and the hint view each hold the board,
    // its content or one of its events, so the four go before _board.
    _foundationHighlightHandler.reset();
    _scoreLabelHandler.reset();
    _hintBoxView.reset();
    _hintView.reset();
    _board.reset();
    _cameraResize.reset();
    _background.reset();
}

// Makes what can exist without the board: the background, the board screen with its bars, the
// statistics popup, the progression, the menu, the settings and the nodes for hints and score
// labels. Several callbacks given away here reach _board, _tutorial, _analytics or _rewards, which
// Wire creates later, so they must not be called until Wire has finished.
void GameComposition::BuildScreen(const std::filesystem::path& assetsFolder) {
    Scene& scene = _app.MainScene();
    _background = std::make_unique<BackgroundView>(BackgroundView::Refs{
        .parent = scene.World(),
        .themesManager = _flow.Themes(),
        .gameTypeVariable = _flow.GameType(),
        .onBackgroundLoadedEvent = _flow.BackgroundLoaded(),
        .onNewGameStartedEvent = _onNewGameStartedEvent,
        .onNewChallengeStartedEvent = _onDailyChallengeGameStartedEvent,
    });
    _screen = &_app.ScreensLayer().AddChild<UINode>("BoardScreen");
    _screen->Stretch();
    // Without an open window there is no renderer, and the null pointer makes the bars' pictures
    // empty. GameArt keeps the result of its first call, so this choice also settles which
    // pictures the tutorial gets later, whatever backend is passed then.
    RenderBackend* backend = _app.MainWindow().IsOpen() ? &_app.MainWindow().Backend() : nullptr;
    // The bars and this object refer to each other. The bars receive it as their simulation and as
    // the opener of game popups, and ShowNoMovesPopup and ShowWildCardsSelectionPopup lead back to
    // popups that the bars own. The column callback needs the board, so it works only once Wire
    // has built it.
    _bars = std::make_unique<BarsComposition>(BarsComposition::Refs{
        .app = _app,
        .art = _art.Bars(backend),
        .assetsFolder = assetsFolder,
        .layer = *_screen,
        .popupsLayer = _app.PopupsLayer(),
        .movesManager = _rules.movesManager,
        .cardsManager = _rules.cardsManager,
        .hintsManager = _rules.hintsManager,
        .movesDataVariable = _movesDataVariable,
        .wildCardsMovesData = _wildCardsMovesData,
        .gameResultSimulator = *this,
        .inputsHandler = _inputsHandler,
        .gamePopups = *this,
        .scoreVariable = _flow.Score(),
        .movesVariable = _flow.Moves(),
        .timeVariable = _flow.Time(),
        .totalGamesPlayedVariable = _flow.TotalGamesPlayed(),
        .onUndoClickedEvent = _onUndoClickedEvent,
        .onAutocompleteClickedEvent = _onAutocompleteClickedEvent,
        .onMoveCompletedEvent = _onMoveCompletedEvent,
        .onBoardRefreshedEvent = _onBoardRefreshedEvent,
        .onGameInitializedEvent = _onGameInitializedEvent,
        .onLevelCompletionChangedEvent = _onLevelCompletionChangedEvent,
        .onCardsDealCompletedEvent = _onCardsDealCompletedEvent,
        .onHintUsedEvent = _onHintUsedEvent,
        .rewardedAds = _ads.DisplayHandler(),
        .onMenuClicked = [this] { OpenMenu(); },
        .onNewDealClicked = [this] { _flow.Game().StartGame(true, GameTypes::Regular, "new_game_clicked"); },
        .columnEndPosition = [this](int column) { return ColumnEndOnScreenLayer(column); },
    });
    _statsPopup = std::make_unique<Popup_Stats>(Popup_Stats::Refs{
        .uiSystem = _app.UI(),
        .tweens = _app.Tweens(),
        .fonts = _app.Fonts(),
        .art = _app.Art(),
        .layer = _app.PopupsLayer(),
        .statisticsManager = _flow.Statistics(),
        .statsSuitVariable = _flow.StatsSuit(),
        .onStatsResetEvent = _flow.StatsReset(),
        .popupEvent = _app.InformationPopup(),
        .localizationSystem = _app.Localization(),
    });
    _statsPopup->Enable();
    // Before the board, so a new deal of another kind has ended the daily challenge before the board deals it; and
    // before the menu, which shows the level and the daily challenge.
    _progression = std::make_unique<ProgressionComposition>(
        ProgressionComposition::Refs{.app = _app,
                                     .flow = _flow,
                                     .onNewGameStartedEvent = _onNewGameStartedEvent,
                                     .onGameCompletedEvent = _onGameCompletedEvent,
                                     .onGameInitializedEvent = _onGameInitializedEvent});
    // Has its place between the progression, which it shows, and the menu, which takes the daily
    // challenge entry and the player's level from it.
    _progressionViews = std::make_unique<ProgressionViewsComposition>(ProgressionViewsComposition::Refs{
        .app = _app, .progression = *_progression, .gameManager = _flow.Game(), .topBar = _bars->Top().Root()});
    // The callbacks for settings, rules, rewards and analytics read their members at the moment of
    // the click. That is why the menu can be built before them; passing references to those parts
    // instead would dereference null pointers here.
    _menu = std::make_unique<MenuComposition>(MenuComposition::Refs{
        .app = _app,
        .gameManager = _flow.Game(),
        .movesManager = _rules.movesManager,
        .gameTypeVariable = _flow.GameType(),
        .activeGameModeVariable = _gameModeVariable,
        .dailyChallengeState = *this,
        .ads = _ads.DisplayHandler(),
        .noAdsTimer = _ads.NoAdsTimerVariable(),
        .menuButton = _bars->Top().Menu().ThisButton(),
        .onNewGameStartedEvent = _onNewGameStartedEvent,
        .onDailyChallengeGameStartedEvent = _onDailyChallengeGameStartedEvent,
        .openStatistics = [this] { _statsPopup->Open(); },
        .openSettings = [this] { _settings->Settings().Open(); },
        .openRules = [this] { _tutorial->RulesPopup().Open(); },
        .dailyChallenge = _progressionViews->DailyChallengeEntry(),
        .playerLevel = _progressionViews->PlayerLevel(),
        .debugSwitches = {{"debug_auto_no_moves_popup", _autoNoMovesPopupConfig},
                          {AdsComposition::DebugAdsAvailableLabel, _ads.DebugAdsAvailable()},
                          {AdsComposition::DebugOfflineLabel, _ads.DebugOffline()}},
        .logAdminPanelOpen = [this] { _analytics->Handler().SendAdminPanelOpenEvent(); },
        .debugRows = RewardsComposition::DebugRows(_app),
        // An ad-free day is awarded as a reward would be, so its reward shows, and taken away again.
        .debugButtons = {{"debug_rewards_popup", [this] { _rewards->ShowSampleRewards(); }},
                         {"debug_no_ads_award_day", [this] { _ads.DaysWithNoAdsAwarded().Invoke(1); }},
                         {"debug_no_ads_remove_day", [this] { _ads.NoAds().DebugRemove1Day(); }}},
    });
    // The menu was built from entries of these views, and the views need the menu in turn. This
    // second step closes the circle once both exist.
    _progressionViews->AttachMenu(_menu->MainMenu(), _menu->Debug());
    // The settings get the very variables that other parts read: the right-handed mode also goes
    // to the board and the hint view, the animation speed to the rules, and the automatic hints
    // belong to the bars. A change made in the settings thus needs no further call to be visible
    // there.
    _settings = std::make_unique<SettingsComposition>(SettingsComposition::Refs{
        .app = _app,
        .flow = _flow,
        .autoHintEnabledVariable = _bars->AutoHintEnabled(),
        .rightHandedModeVariable = _rightHandedModeVariable,
        .currentAnimationSpeedVariable = _currentAnimationSpeedVariable,
        .isAdvertShowing =
            [this] {
                // Interstitial and rewarded adverts count as showing; a banner does not.
                return _ads.System().Interstitial().IsShowing() || _ads.System().Rewarded().IsShowing();
            },
        .assetsFolder = assetsFolder,
    });
    // Plain pointers to nodes of the bars, kept because Wire hands them to the camera, the board
    // and the animation handler. They own nothing and must not be used after the bars are gone.
    _topBar = &_bars->Top().Root();
    _bottomBar = &_bars->Bottom().Root();
    // Added before the hint box, so the words of a hint lie over the score labels where the two
    // meet.
    _scoreLabelsLayer = &_screen->AddChild<UINode>("ScoreLabels");
    _scoreLabelsLayer->Stretch();
    _hintBox = &_screen->AddChild<Image>("HintBox");
    // The box hangs from the middle of the screen's bottom edge. MakeRoomForBanner later rewrites
    // the same offset from the same constant, so a new resting height belongs in
    // kHintBoxHeightOverBar and not here.
    _hintBox->Place({0.5f, 0.0f}, {0.0f, kHintBoxHeightOverBar}, {960.0f, 130.0f});
    _hintBox->SetColor(kHintBoxColor);
    // The box floats over the table, so it must not catch the touches meant for the cards beneath
    // it.
    _hintBox->SetRaycastTarget(false);
    _hintText = &_hintBox->AddChild<Text>(_app.Fonts(), "HintText");
    _hintText->Stretch(30, 10, 30, 10);
    _hintText->SetFontSize(46);
    _hintText->SetFace(FontFace::SansBold);
    // Last on the board screen, so it lies over the table and both bars.
    _screenOverlay = std::make_unique<ScreenOverlayView>(*_screen, _inputsHandler);
}

// Works in three stages: it builds the board and the parts that refer to it, switches the parts
// on, and installs the frame hook. The flow, the analytics and the game-over screen are enabled in
// the middle of the building, because their order as listeners matters. A part added here has to
// come after each part whose reference it takes.
void GameComposition::Wire(const std::filesystem::path& assetsFolder) {
    Scene& scene = _app.MainScene();
    // The camera refits when _onScreenChangedEvent is raised, which the frame hook does when the
    // window's size in pixels changes. The top bar's node is passed in, so the bars have to exist
    // by now.
    _cameraResize = std::make_unique<CameraResize>(CameraResize::Refs{
        .camera = scene.MainCamera(),
        .canvasScaler = scene.UI(),
        .topBar = *_topBar,
        .cardsTopOffsetVariable = _cardsTopOffsetVariable,
        .routines = _routines,
        .reloadViewEvents = {&_onScreenChangedEvent},
    });
    // The board gets _simulator itself, whereas the flow, the rules and the bars got this object
    // as their simulation; a change to how simulation is answered has to consider both ways in.
    // The two score callbacks ask the flow on each call, so the board is given the score that
    // holds at that moment and not a copy from the time of building.
    _board = std::make_unique<BoardView>(BoardView::Refs{
        .scene = scene,
        .tweens = _app.Tweens(),
        .routines = _routines,
        .random = _app.Random(),
        .skin = _skin,
        .backend = _app.MainWindow().IsOpen() ? &_app.MainWindow().Backend() : nullptr,
        .viewsParent = *_screen,
        .topArea = *_topBar,
        .buttonsArea = *_bottomBar,
        .cardsManager = _rules.cardsManager,
        .movesManager = _rules.movesManager,
        .hintsManager = _rules.hintsManager,
        .gameResultSimulator = _simulator,
        .gameManager = _flow.Game(),
        .journeysGameplayLogic = _noJourney,
        .inputLock = _inputsHandler,
        .inputsHandler = *this,
        .appReviewSystem = _app.AppReview(),
        .cardRevealScore = [this] { return _flow.Scoring().CardRevealScore(); },
        .cardCompleteScore = [this] { return _flow.Scoring().CardCompleteScore(); },
        .distanceBetweenOpenedCardsVariable = _distanceBetweenOpenedCardsVariable,
        .distanceBetweenClosedCardsVariable = _distanceBetweenClosedCardsVariable,
        .cardsOffsetCoefVariable = _cardsOffsetCoefVariable,
        .screenLock = _screenLock,
        .boardInitializedVariable = _boardInitializedVariable,
        .isGameReplayedVariable = _isGameReplayedVariable,
        .animationsProcessesVariable = _animationsProcessesVariable,
        .boardSettingsVariable = _boardSettingsVariable,
        .wildCardsMovesData = _wildCardsMovesData,
        .onNewGameStartedEvent = _onNewGameStartedEvent,
        .onDailyChallengeGameStartedEvent = _onDailyChallengeGameStartedEvent,
        .onRetryGameEvent = _onRetryGameEvent,
        .onGameRestoredEvent = _onGameRestoredEvent,
        .onGameReadyToBeInitializedEvent = _onGameReadyToBeInitializedEvent,
        .onGameInitializedEvent = _onGameInitializedEvent,
        .onMoveConsequencesEvent = _onMoveConsequencesEvent,
        .onRunLandedEvent = _onRunLandedEvent,
        .onCardsDealCompletedEvent = _onCardsDealCompletedEvent,
        .onGameplayStartedEvent = _onGameplayStartedEvent,
        .journeyGameStartedEvent = _journeyGameStartedEvent,
        .onStockClickedEvent = _onStockClickedEvent,
        .onScoreEvent = _onScoreEvent,
        .rightHandedModeVariable = _rightHandedModeVariable,
        .boardViewReference = _boardViewReference,
        .sounds = _flow.Audio(),
        .onWinAnimationCompletedEvent = _flow.WinAnimationCompleted(),
    });
    _hintView = std::make_unique<HintView>(HintView::Refs{
        .tweens = _app.Tweens(),
        .boardView = *_board,
        .cardsManager = _rules.cardsManager,
        .skin = _skin,
        .cardsOffsetCoefVariable = _cardsOffsetCoefVariable,
        .distanceBetweenOpenedCardsVariable = _distanceBetweenOpenedCardsVariable,
        .onHintUsedEvent = _onHintUsedEvent,
        .onStockClickedEvent = _onStockClickedEvent,
        .onUndoClickedEvent = _onUndoClickedEvent,
        .onHintCanceled = _onHintCanceled,
        .rightHandedModeVariable = _rightHandedModeVariable,
        .routines = _routines,
    });
    // Listens to the same hint event as the hint view, so the words and the shown cards belong to
    // one hint. The drag event is the board's own, which ties this view to the board's lifetime.
    _hintBoxView = std::make_unique<HintBoxView>(HintBoxView::Refs{
        .box = *_hintBox,
        .textView = *_hintText,
        .tweens = _app.Tweens(),
        .cardsManager = _rules.cardsManager,
        .localizationSystem = _app.Localization(),
        .cardDragStartedEvent = _board->OnCardDragStarted(),
        .moveCompletedEvent = _onMoveCompletedEvent,
        .hintUsedEvent = _onHintUsedEvent,
    });
    _scoreLabelHandler = std::make_unique<ScoreLabelHandler>(ScoreLabelHandler::Refs{
        .boardView = *_board,
        .scene = _app.MainScene(),
        .container = *_scoreLabelsLayer,
        .fonts = _app.Fonts(),
        .tweens = _app.Tweens(),
        .scoreEvent = &_onScoreEvent,
    });
    // Shares _onScoreEvent with the score labels above and with the board and the flow, so one
    // scoring moment reaches the labels and the highlight without either knowing the other.
    _foundationHighlightHandler = std::make_unique<FoundationHighlightHandler>(FoundationHighlightHandler::Refs{
        .boardView = _board.get(),
        .containers = {},
        .parent = _board->Content(),
        .tweens = _app.Tweens(),
        .random = _app.Random(),
        .backend = _app.MainWindow().IsOpen() ? &_app.MainWindow().Backend() : nullptr,
        .scoreEvent = &_onScoreEvent,
    });
    // Popups over the board leave it in sight; only the board screen brings the frame back. No screen that covers
    // the board exists yet, so none hides it.
    _boardAnimationHandler = std::make_unique<BoardAnimationHandler>(BoardAnimationHandler::Refs{
        .worldSpaceContent = _board->ContentHandMode(),
        .topBarGroup = *_topBar,
        .bottomBarGroup = *_bottomBar,
        .columnsHolderViews = _board->ColumnPlaceholders(),
        .onGameStartedEvent = _onNewGameStartedEvent,
        .onGameCompletedEvent = _onGameCompletedEvent,
        .onRetryGameEvent = _onRetryGameEvent,
        .onDailyChallengeGameStartedEvent = _onDailyChallengeGameStartedEvent,
        .hideGameplayStates = {},
        .showGameplayStates = {&_app.GameState()},
        .uiSystem = _app.UI(),
        .tweens = _app.Tweens(),
    });
    // Takes the top bar, the menu and the progression's event by reference, so those three must
    // already exist. Starting the daily challenge goes through the progression when the callback
    // runs.
    _goals = std::make_unique<GoalsComposition>(GoalsComposition::Refs{
        .app = _app,
        .gameManager = _flow.Game(),
        .screenLock = _screenLock,
        .ads = _ads.DisplayHandler(),
        .topBar = _bars->Top(),
        .menu = *_menu,
        .onGameCompletedEvent = _onGameCompletedEvent,
        .onDailyChallengeGameCompletedEvent = _progression->DailyChallengeGameCompleted(),
        .onRewardedVideoWatchedEvent = _ads.RewardedVideoWatched(),
        .openDailyChallenge = [this] { _progression->DailyChallenges().StartChallenge(); },
    });
    // Reaches the board through _boardViewReference and not through _board directly. It shares the
    // completion event with the board and the flow, which owns it.
    _winAnimation = std::make_unique<WinAnimationComposition>(WinAnimationComposition::Refs{
        .app = _app,
        .winAnimationState = _flow.WinAnimationState(),
        .cardsManager = _rules.cardsManager,
        .boardViewReference = _boardViewReference,
        .onWinAnimationCompletedEvent = _flow.WinAnimationCompleted(),
    });
    _flow.OnEnable();
    // After the flow, so a finished game's reports read the statistics it has just booked.
    _analytics = std::make_unique<AnalyticsComposition>(AnalyticsComposition::Refs{
        .app = _app,
        .flow = _flow,
        .movesManager = _rules.movesManager,
        .journeysGameplayLogic = _noJourney,
        .gameModeVariable = _gameModeVariable,
        .seedVariable = _seedVariable,
        .isGameReplayedVariable = _isGameReplayedVariable,
        .onGameInitializedEvent = _onGameInitializedEvent,
        .onGameCompletedEvent = _onGameCompletedEvent,
        .onRewardedVideoWatchedEvent = _ads.RewardedVideoWatched(),
        .onInterstitialWatchedEvent = _ads.InterstitialWatched(),
    });
    // Enabled straight after the flow and before the rewards, the game-over screen and the
    // tutorial are built, since those three take its handler.
    _analytics->OnEnable();
    _rewards = std::make_unique<RewardsComposition>(RewardsComposition::Refs{
        .app = _app,
        .rewardsManager = _progression->Rewards(),
        .starsManager = _progression->Stars(),
        .gameManager = _flow.Game(),
        .analytics = _analytics->Handler(),
        .ads = _ads.DisplayHandler(),
        .screenLock = _screenLock,
        .coinsShownWith = {&_menu->MainMenu().State()},
    });
    // Depends on the progression, its views, the rewards and the analytics, which makes it one of
    // the last parts to be built. The goals are reached through a callback, whose result is passed
    // back to the game-over screen.
    _gameOver = std::make_unique<GameOverComposition>(GameOverComposition::Refs{
        .app = _app,
        .flow = _flow,
        .progression = *_progression,
        .rewards = *_rewards,
        .analytics = _analytics->Handler(),
        .ads = _ads.DisplayHandler(),
        .screenLock = _screenLock,
        .seedVariable = _seedVariable,
        .activeGameModeVariable = _gameModeVariable,
        .dailyChallenges = *this,
        .onGameCompletedEvent = _onGameCompletedEvent,
        .onNewGameStartedEvent = _onNewGameStartedEvent,
        .onDailyChallengeGameStartedEvent = _onDailyChallengeGameStartedEvent,
        .onRetryGameEvent = _onRetryGameEvent,
        .assetsFolder = assetsFolder,
        .openGoalsToCollect = [this] { return _goals->OpenGoalsToCollect(); },
        .dailyChallengeDays = _progressionViews->DailyChallengeDays(),
    });
    // Comes after the flow and the analytics, which share the game-completed event, so a finished
    // game is booked and reported before its game-over screen reacts.
    _gameOver->OnEnable();
    // Reads the same settings for scores, undo and wild cards that the game itself uses, so the
    // rules it explains follow the remote configuration. The score callbacks ask the flow each
    // time, as the board's do.
    _tutorial = std::make_unique<TutorialComposition>(TutorialComposition::Refs{
        .app = _app,
        .barArt = _art.Bars(_app.MainWindow().IsOpen() ? &_app.MainWindow().Backend() : nullptr),
        .themes = _flow.Themes(),
        .cardFacesPaddingsVariable = _flow.CardFacesPaddings(),
        .onCardBackLoadedEvent = _flow.CardBackLoaded(),
        .onCardFaceLoadedEvent = _flow.CardFaceLoaded(),
        .boardSettingsVariable = _boardSettingsVariable,
        .onCardsDealCompletedEvent = _onCardsDealCompletedEvent,
        .totalGamesPlayedVariable = _flow.TotalGamesPlayed(),
        .cardRevealScore = [this] { return _flow.Scoring().CardRevealScore(); },
        .cardCompleteScore = [this] { return _flow.Scoring().CardCompleteScore(); },
        .wildCardsAmountConfig = _wildCardsAmountConfig,
        .adForWildCardsDirectlyConfig = _bars->AdForWildCardsDirectly(),
        .cardRevealConfig = _flow.CardRevealConfig(),
        .cardCompleteConfig = _flow.CardCompleteConfig(),
        .timeBonusConfig = _flow.TimeBonusConfig(),
        .undoConfig = _flow.UndoConfig(),
        .analyticsEventsHandler = _analytics->Handler(),
    });
    // From here on the parts built above are started: the rules and the simulator first, then the
    // camera and the background, then the board and its animations. The bars are attached after
    // the board is enabled, because the idle hints and the pointing hand that this starts watch
    // the board.
    _rules.movesManager.OnEnable();
    _simulator.OnEnable();
    _cameraResize->OnEnable();
    _background->OnEnable();
    _board->OnEnable();
    _boardAnimationHandler->OnEnable();
    _bars->AttachBoard(*_board);
    // One of these states belongs to the game-over popup, so the call cannot move above the making
    // of _gameOver. It also precedes _ads.OnEnable(), so the adverts start with their states
    // known.
    _ads.SetBannerStates({&_app.GameState(), &_app.UI().GetEmptyPopup()},
                         {&_flow.LoadingState(), &_flow.WinAnimationState(), &_flow.GameOverSequenceState(),
                          &_gameOver->PopupState()});
    // Subscribed before the adverts are enabled, so a banner that appears while they start already
    // gets its room.
    _bannerSubscription =
        _ads.System().Banner().OnBannerVisibilityChanged.Subscribe([this](bool visible) { MakeRoomForBanner(visible); });
    _ads.OnEnable();
    // Raised after the last OnEnable of this method, so listeners find these parts running. The
    // star chest is built after Wire returns, so a listener must not count on it here.
    _app.SystemsInitialized().Invoke();
    // A new window shape refits the camera; then the card pictures follow the camera's scale and the columns
    // the height left between the bars.
    _frameHook = _app.Frames().AddHook(FramePhase::Update, [this](float) {
        // The size is compared in pixels and remembered before the event goes out. An unchanged
        // window raises no event, so the camera is not asked to refit on each frame.
        const Vector2 screen = _app.MainScene().UI().ScreenPixels();
        if (screen != _lastScreen) {
            _lastScreen = screen;
            _onScreenChangedEvent.Invoke();
        }
        // Called on each frame and not only after a new window size, so the pictures also follow a
        // camera that changes later than the event above.
        _board->FitCardsToScreen();
        const Camera& camera = _app.MainScene().MainCamera();
        // Two unrelated numbers packed in one vector, so that a single comparison notices either
        // of them. If the size goes from 5 to 6 at the same height, or the camera moves from
        // height 0 to 1 at the same size, the columns are worked out again; a sideways move alone
        // does not cause it.
        const Vector2 view{camera.OrthographicSize(), camera.Position().y};
        if (view != _lastCameraView) {
            _lastCameraView = view;
            _board->CalculateColumnsOffset();
        }
    });
}

void GameComposition::OpenMenu() { _menu->MainMenu().Open(); }

// The rules hold this object as their popups from their construction on, which is before the bars
// exist. Until BuildScreen has made the bars, and again after the destructor has released them,
// the request is simply dropped.
void GameComposition::ShowNoMovesPopup() {
    if (_bars) {
        _bars->NoMovesPopup().Open();
    }
}

// Follows the same rule as ShowNoMovesPopup: without bars there is no popup to open, and the
// request is dropped.
void GameComposition::ShowWildCardsSelectionPopup() {
    if (_bars) {
        _bars->WildCardsSelectionPopup().Open();
    }
}

// Takes the column's end through four spaces: from the board's content to the world by the
// content's matrix, through the main camera to screen pixels, and from pixels to the canvas.
// Because the matrix and the camera are read on each call, the result fits the present layout and
// goes stale when either changes. The board must exist.
Vector2 GameComposition::ColumnEndOnScreenLayer(int column) const {
    const Vector2 world = _board->Content().WorldMatrix().Apply(_board->ColumnEndPosition(column));
    const Scene& scene = _app.MainScene();
    return scene.ScreenToCanvas(scene.MainCamera().WorldToScreenPoint(world));
}

// Lifts the bottom bar and the hint box by the banner's height, or sets them back when it goes.
// The box's position is computed from the constant and not from where it is now, so repeated calls
// do not add up: were the banner 100 high, the box would stand at BottomBarHeight + 210 after one
// call or two, and at BottomBarHeight + 110 once hidden.
void GameComposition::MakeRoomForBanner(bool visible) {
    const float room = visible ? BannerAdHandler::Height : 0.0f;
    _bars->Bottom().KeepRoomBelow(room);
    _hintBox->SetAnchoredPosition({0.0f, kHintBoxHeightOverBar + room});
    // The layout has to be brought up to date before the columns are measured, since their offsets
    // depend on the height left between the bars. The explicit recalculation is needed because a
    // banner leaves the camera's size and height alone, and the frame hook reacts to those.
    _app.MainScene().UI().LayoutAll();
    _board->CalculateColumnsOffset();
}

void GameComposition::StartFirstGame() { _flow.BeginStartup(); }

// Keeps the amount between 1 and the board's number of columns, both included. With 10 columns, 1
// and 10 are left alone, while 0 and 11 are logged and replaced by 3. The column count is read
// when the check runs, and a later change of the board's settings does not start a new check by
// itself.
void GameComposition::CheckWildCardsAmount() {
    const int amount = _wildCardsAmountConfig.Value();
    const int columns = _boardSettingsVariable.Value().CountOfColumnsOnBoard;
    if (amount >= 1 && amount <= columns) {
        return;
    }
    Log::Warning("GameComposition", "wild_cards_amount " + std::to_string(amount) + " is not between 1 and " +
                                        std::to_string(columns) + "; " + std::to_string(kDefaultWildCardsAmount) +
                                        " are offered");
    // Set after the warning, which names the rejected amount. The write may bring the subscription
    // back into this method; the default then passes the range test and the second call returns at
    // once, which relies on a board of at least three columns.
    _wildCardsAmountConfig.SetValue(kDefaultWildCardsAmount);
}

}  // namespace tenfold
