/*
 * Holds the running game as one object: its shared variables, event channels, flow and rules by
 * value, and the board, bars, popups and effects behind pointers that start empty. Members are
 * constructed in the order they are declared and destroyed in the reverse order, so that order is
 * part of the design. The class also answers six small interfaces itself, passing simulation,
 * input, board and daily challenge calls on to the member that handles them, which lets objects
 * built early ask about objects built later. The accessors return references to the live members,
 * so whoever changes a variable through one changes it for the whole game.
 */
#pragma once

#include <filesystem>
#include <memory>

#include "app/AdsComposition.h"
#include "app/AnalyticsComposition.h"
#include "app/Application.h"
#include "app/BarsComposition.h"
#include "app/GameArt.h"
#include "app/GameFlowComposition.h"
#include "app/GoalsComposition.h"
#include "app/GameOverComposition.h"
#include "app/MenuComposition.h"
#include "app/SettingsComposition.h"
#include "app/ProgressionComposition.h"
#include "app/ProgressionViewsComposition.h"
#include "app/StarChestComposition.h"
#include "app/RewardsComposition.h"
#include "app/WinAnimationComposition.h"
#include "app/TutorialComposition.h"
#include "board/BackgroundView.h"
#include "board/BoardAnimationHandler.h"
#include "board/BoardView.h"
#include "board/BoardViewReference.h"
#include "board/CameraResize.h"
#include "board/CardSkin.h"
#include "board/FoundationHighlightHandler.h"
#include "board/ScreenOverlayView.h"
#include "board/hints/HintBoxView.h"
#include "board/hints/HintView.h"
#include "framework/ConfigurableVariables.h"
#include "board/score/ScoreLabelHandler.h"
#include "shell/Popup_Stats.h"
#include "flow/InputsHandler.h"
#include "rules/CardsManager.h"
#include "rules/DictionaryVariable_IntCard.h"
#include "rules/GameResultSimulator.h"
#include "rules/GameSeedsVariable.h"
#include "rules/HintsManager.h"
#include "rules/MovesManager.h"
#include "rules/RulesManagers.h"
#include "rules/StandaloneServices.h"

namespace tenfold {

// The game itself on top of the application's services: the rules managers, their variables and channels, the
// board and its screen fitting, every played value tracked by the storage, and the start-up that restores the
// stored game or deals a new one.
class GameComposition : private IGamePopups,
                        private IGameSimulation,
                        private ICardInteractions,
                        private IBoardAnimations,
                        private IDailyChallengeState,
                        private IDailyChallengeActivation {
public:
    // The art is made before the application, so its pictures are ready by the time the game is composed.
    GameComposition(Application& application, GameArt& art, const SeedListsAhead& seedLists,
                    const std::filesystem::path& assetsFolder);
    // The accessors give out references into this object, so it has to stay at one address for its
    // whole life. With copying deleted and no move declared, neither can happen.
    GameComposition(const GameComposition&) = delete;
    GameComposition& operator=(const GameComposition&) = delete;
    // Once the body has run, the members go in reverse order of declaration: _analytics, then
    // _rewards, back through the views to the rules, the flow and the adverts, and the events and
    // variables after those. Moving a field therefore changes the tear-down as well as the set-up.
    ~GameComposition() override;

    // The pointer starts empty and is not checked here, so this may be called only once the board
    // has been made. The same holds for the other accessors that dereference a pointer.
    BoardView& Board() { return *_board; }
    CardsManager& Cards() { return _rules.cardsManager; }
    MovesManager& Moves() { return _rules.movesManager; }
    HintsManager& Hints() { return _rules.hintsManager; }
    InputsHandler& Inputs() { return _inputsHandler; }
    BoolVariable& ScreenLocked() { return _screenLockedVariable; }
    // Works on the same flag that ScreenLocked() returns, because _screenLock is built around
    // _screenLockedVariable.
    ScreenLock& Lock() { return _screenLock; }
    BoolVariable& BoardInitialized() { return _boardInitializedVariable; }
    FloatVariable& CardsOffsetCoef() { return _cardsOffsetCoefVariable; }
    DictionaryVariable_IntCard& WildCardsMovesData() { return _wildCardsMovesData; }
    IntVariable& WildCardsAmount() { return _wildCardsAmountConfig; }
    SimpleEvent& UndoClicked() { return _onUndoClickedEvent; }
    SimpleEvent& NewGameStarted() { return _onNewGameStartedEvent; }
    SimpleEvent& GameRestored() { return _onGameRestoredEvent; }
    const BackgroundView& Background() const { return *_background; }
    SimpleEvent& GameCompleted() { return _onGameCompletedEvent; }
    GameFlowComposition& Flow() { return _flow; }
    AdsComposition& Ads() { return _ads; }
    ProcessesVariable& Animations() { return _animationsProcessesVariable; }
    HintView& Hint() { return *_hintView; }
    HintBoxView& HintBox() { return *_hintBoxView; }
    HintEvent& HintUsed() { return _onHintUsedEvent; }
    BarsComposition& Bars() { return *_bars; }
    MenuComposition& Menu() { return *_menu; }
    // Reaches through the popup that Stats() returns, so it too needs _statsPopup to be set.
    UIStatePopup& StatsState() { return _statsPopup->State(); }
    Popup_Stats& Stats() { return *_statsPopup; }
    TutorialComposition& Tutorial() { return *_tutorial; }
    ScoreLabelHandler& ScoreLabels() { return *_scoreLabelHandler; }
    UINode& TopBar() { return *_topBar; }
    UINode& BottomBar() { return *_bottomBar; }
    BoolVariable& RightHandedMode() { return _rightHandedModeVariable; }
    // This variable is a stored one, as is the one behind RightHandedMode(), so a change made
    // through the reference is made to a value registered with the storage.
    FloatVariable& AnimationSpeed() { return _currentAnimationSpeedVariable; }
    BoardViewReference& BoardReference() { return _boardViewReference; }
    BoardAnimationHandler& BoardAnimations() { return *_boardAnimationHandler; }
    FoundationHighlightHandler& FoundationHighlights() { return *_foundationHighlightHandler; }
    SettingsComposition& Settings() { return *_settings; }
    ProgressionComposition& Progression() { return *_progression; }
    ProgressionViewsComposition& ProgressionViews() { return *_progressionViews; }
    StarChestComposition& StarChest() { return *_starChest; }
    RewardsComposition& Rewards() { return *_rewards; }
    // Gives out the handler inside the composition. That composition is the first member
    // destroyed, so nothing the other members do in their own destructors may come through here.
    AnalyticsEventsHandler& Analytics() { return _analytics->Handler(); }
    WinAnimationComposition& WinAnimation() { return *_winAnimation; }
    GoalsComposition& Goals() { return *_goals; }
    GameOverComposition& GameOver() { return *_gameOver; }

private:
    void BuildScreen(const std::filesystem::path& assetsFolder);
    void Wire(const std::filesystem::path& assetsFolder);
    void StartFirstGame();
    // The bottom bar and the hint's words stand on the banner while it shows, and the columns fit into what is left.
    void MakeRoomForBanner(bool visible);
    // A count of wild cards the board cannot take would leave the button pressable for nothing.
    void CheckWildCardsAmount();

    void ShowNoMovesPopup() override;
    void ShowWildCardsSelectionPopup() override;
    Vector2 ColumnEndOnScreenLayer(int column) const;
    void OpenMenu();
    // There is no null check because _simulator is held by value, but it is declared after _flow
    // and _rules. Their constructors may keep this interface, yet must not call it.
    bool SimulationInProgress() const override { return _simulator.SimulationInProgress(); }
    void ParseMove(const Move& move) override { _simulator.ParseMove(move); }
    // The callback arrives by value and is moved on, so whatever it captured is not copied a
    // second time.
    void SimulateGameResult(bool resetToInitialState, std::function<void()> onComplete) override {
        _simulator.SimulateGameResult(resetToInitialState, std::move(onComplete));
    }
    // The same limit applies as for the simulator: _inputsHandler is constructed after the flow,
    // the rules and the simulator, so none of them may ask this while being constructed.
    bool CardInteractionsBlocked() const override { return _inputsHandler.CardInteractionsBlocked(); }
    // The rules are assembled before the board exists, and outlive it.
    bool IsDealInFlight() const override { return _board && _board->IsDealInFlight(); }
    // Without a board the answer is false, so rules that ask early behave as if no run were flying
    // instead of dereferencing an empty pointer.
    bool FliesRunsHome() const override { return _board && _board->FliesRunsHome(); }
    // The rules and the flow ask for the daily challenge before its manager is made, which needs their game manager.
    bool IsActive() const override { return _progression && _progression->DailyChallenges().IsActive(); }
    // The 0 given while _progression is empty is a filler. IsActive() is false during that same
    // time, so asking it first tells the filler from the manager's own seed.
    int Seed() const override { return _progression ? _progression->DailyChallenges().Seed() : 0; }
    // A call made before _progression exists is dropped without notice and is not repeated later.
    void CompleteChallenge() override {
        if (_progression) {
            _progression->DailyChallenges().CompleteChallenge();
        }
    }
    // Dropped in the same way while _progression is empty, so a challenge can be activated only
    // after the progression has been made.
    void ActivateChallenge() override {
        if (_progression) {
            _progression->DailyChallenges().ActivateChallenge();
        }
    }

    Application& _app;
    // How many cards one use of the wild cards places; before the rules managers, which read it.
    IntVariable_Configurable _wildCardsAmountConfig;
    // Until the journeys exist, a game is never one of theirs.
    NoJourney _noJourney;
    // These three references have to be bound before the fields below, whose initializers already
    // use them: the variables take the dispatcher, the stored ones the storage, and the process
    // variables the routine runner.
    Dispatcher& _dispatcher;
    RoutineRunner& _routines;
    IStoredValueRegistry& _storage;

    // A field wrapped in Stored is given the storage and a key besides its starting value. The
    // plain variables further down, such as force_seed, get no storage and begin at the value
    // written here.
    Stored<GameModeVariable> _gameModeVariable{_storage, _dispatcher, "game_mode", GameModes::OneSuit};
    Stored<CardsDataVariable> _cardsDataVariable{_storage, _dispatcher, "cards_data"};
    Stored<BoardSettingsVariable> _boardSettingsVariable{_storage, _dispatcher, "board_settings"};
    Stored<MovesDataVariable> _movesDataVariable{_storage, _dispatcher, "moves_data"};
    Stored<IntVariable> _seedVariable{_storage, _dispatcher, "seed", 0};
    BoolVariable _inGameChestProcessingVariable{_dispatcher, "in_game_chest_processing", false};
    ProcessesVariable _animationsProcessesVariable{_routines};
    ProcessesVariable _inputsBlockProcesses{_routines};
    Stored<FloatVariable> _currentAnimationSpeedVariable{_storage, _dispatcher, "current_animation_speed", 1.0f};
    BoolVariable _autoNoMovesPopupConfig{_dispatcher, "auto_no_moves_popup", false};
    BoolVariable _debugWinJourneyGameVariable{_dispatcher, "debug_win_journey_game", false};
    IntVariable _debugSeedVariable{_dispatcher, "force_seed", 0};
    DictionaryVariable_IntCard _wildCardsMovesData{_dispatcher, "wild_cards_moves_data"};
    // Both card distances start from the board's own constants, so the variables and BoardView
    // agree until something changes them.
    FloatVariable _distanceBetweenOpenedCardsVariable{_dispatcher, "distance_opened_cards", BoardView::OpenedStep};
    FloatVariable _distanceBetweenClosedCardsVariable{_dispatcher, "distance_closed_cards", BoardView::ClosedStep};
    FloatVariable _cardsOffsetCoefVariable{_dispatcher, "cards_offset_coef", 1.0f};
    FloatVariable _cardsTopOffsetVariable{_dispatcher, "cards_top_offset", 0.0f};
    BoolVariable _screenLockedVariable{_dispatcher, "screen_locked", false};
    // Takes the flag declared just above in its initializer, so the two must keep this order.
    ScreenLock _screenLock{_screenLockedVariable};
    BoolVariable _boardInitializedVariable{_dispatcher, "board_initialized", false};
    BoolVariable _isGameReplayedVariable{_dispatcher, "is_game_replayed", false};
    Stored<BoolVariable> _rightHandedModeVariable{_storage, _dispatcher, "right_handed_mode", true};
    BoardViewReference _boardViewReference;

    // The channels stand above the adverts, the flow and the rules, so they exist before any of
    // those is constructed and are still there while those are destroyed.
    SimpleEvent _onUndoClickedEvent;
    SimpleEvent _onStockClickedEvent;
    HintEvent _onHintUsedEvent;
    SimpleEvent _onHintCanceled;
    SimpleEvent _onAutocompleteClickedEvent;
    MoveEvent _onMoveCompletedEvent;
    MoveConsequencesEvent _onMoveConsequencesEvent;
    MoveEvent _onRunLandedEvent;
    MoveEvent _onPreviousMoveCompletedEvent;
    SimpleEvent _onLevelCompletionChangedEvent;
    SimpleEvent _onBoardRefreshedEvent;
    IntBoolEvent _onSeriesPlacedEvent;
    SimpleEvent _onGameCompletedEvent;
    SimpleEvent _onGameFinishedPerformanceEvent;
    SimpleEvent _onNewGameStartedEvent;
    SimpleEvent _onDailyChallengeGameStartedEvent;
    SimpleEvent _onRetryGameEvent;
    SimpleEvent _onGameRestoredEvent;
    BoolEvent _onGameReadyToBeInitializedEvent;
    BoolEvent _onGameInitializedEvent;
    SimpleEvent _onCardsDealCompletedEvent;
    SimpleEvent _onGameplayStartedEvent;
    SimpleEvent _journeyGameStartedEvent;
    SimpleEvent _onScreenChangedEvent;
    ScoreEvent _onScoreEvent;

    // Before the game flow and the bars, which ask for adverts.
    AdsComposition _ads;
    // Before the rules managers, which ask the game manager and the seed choice.
    GameFlowComposition _flow;
    // The flow above is constructed while these managers are not, so a reference to one of them
    // may be stored by the flow's constructor but not used there.
    RulesManagers _rules;
    GameResultSimulator _simulator;
    InputsHandler _inputsHandler;

    // Refers to art made by the caller, which must outlive this object.
    GameArt& _art;
    CardSkin _skin;
    // The plain pointers to screen nodes, here and further down, start as null, and destroying
    // this object's fields frees nothing through them. TopBar() and BottomBar() dereference theirs
    // unchecked.
    UINode* _screen = nullptr;
    UINode* _topBar = nullptr;
    UINode* _bottomBar = nullptr;
    std::unique_ptr<BackgroundView> _background;
    // The rules reach the board through the interface overrides, which test this pointer. The
    // views declared below it are destroyed before it, so they may refer to it to the end.
    std::unique_ptr<BoardView> _board;
    std::unique_ptr<CameraResize> _cameraResize;
    std::unique_ptr<BarsComposition> _bars;
    std::unique_ptr<Popup_Stats> _statsPopup;
    std::unique_ptr<MenuComposition> _menu;
    std::unique_ptr<TutorialComposition> _tutorial;
    std::unique_ptr<ScreenOverlayView> _screenOverlay;
    Image* _hintBox = nullptr;
    Text* _hintText = nullptr;
    std::unique_ptr<HintView> _hintView;
    std::unique_ptr<HintBoxView> _hintBoxView;
    UINode* _scoreLabelsLayer = nullptr;
    std::unique_ptr<ScoreLabelHandler> _scoreLabelHandler;
    std::unique_ptr<FoundationHighlightHandler> _foundationHighlightHandler;
    std::unique_ptr<BoardAnimationHandler> _boardAnimationHandler;
    std::unique_ptr<SettingsComposition> _settings;
    // The daily challenge overrides test this pointer. Once it is set, their answers change from
    // false and 0 to those of the real manager.
    std::unique_ptr<ProgressionComposition> _progression;
    std::unique_ptr<ProgressionViewsComposition> _progressionViews;
    std::unique_ptr<StarChestComposition> _starChest;
    std::unique_ptr<WinAnimationComposition> _winAnimation;
    std::unique_ptr<GoalsComposition> _goals;
    std::unique_ptr<GameOverComposition> _gameOver;
    // Both subscriptions stand below the views and compositions above, so they are destroyed
    // before the objects their callbacks may touch.
    ScopedSubscription _wildCardsAmountSubscription;
    ScopedSubscription _bannerSubscription;
    Vector2 _lastScreen;
    // The camera's half-height and height, to refit the columns when it moves.
    Vector2 _lastCameraView;
    FrameLoop::HookId _frameHook{};
    // Being declared this late, the rewards are destroyed right after the analytics and before the
    // progression, the board and the rules.
    std::unique_ptr<RewardsComposition> _rewards;
    // Last, so it goes first and no report is made from a half torn-down game.
    std::unique_ptr<AnalyticsComposition> _analytics;
};

}  // namespace tenfold
