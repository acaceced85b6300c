/*
 * Builds the game's bottom and top bars, the no-moves popup and the wild-card selection popup,
 * then, once a board exists, the automatic hints, the demonstrating hand and the keyboard
 * shortcuts. The constructor makes what needs no board and AttachBoard makes the rest, taking
 * buttons from the bottom bar and events from the board. Configs, sounds and the power-up event
 * are shared members, so the bars and popups work from the same values. The destructor takes
 * everything down in the reverse order of creation.
 */
#include "app/BarsComposition.h"

namespace tenfold {
namespace {

// The chimes sit a little under the card snap (played at 0.8).
constexpr float kChimeVolume = 0.7f;

}  // namespace

// Everything made here can exist without a board. The configs are enabled before the bars and
// popups that refer to them are built.
BarsComposition::BarsComposition(const Refs& refs)
    : _refs(refs),
      _dispatcher(refs.app.MainThread()),
      _remote(refs.app.RemoteConfig()),
      _storage(refs.app.Storage()),
      _art(refs.art),
      _isFirstGameCondition(refs.totalGamesPlayedVariable),
      _hintSound(refs.app.Audio(), refs.app.Routines(), refs.assetsFolder / "Audio" / "hint.wav", kChimeVolume),
      _autocompleteSound(refs.app.Audio(), refs.app.Routines(), refs.assetsFolder / "Audio" / "autocomplete.wav",
                         kChimeVolume) {
    // The configs are enabled in groups because one braced list can hold only pointers of the same
    // type.
    for (auto* config : {&_undoEnabledConfig, &_hintsRewardedAdsActiveConfig, &_magicWandsAvailableOnStartConfig,
                         &_adForWandDirectlyConfig, &_adForWildCardsDirectlyConfig, &_wildCardsEnabledConfig}) {
        config->Enable();
    }
    for (auto* config : {&_autoHintPeriodConfig, &_handMinDelayToShowConfig}) {
        config->Enable();
    }
    _hintsPerAdRewardConfig.Enable();
    _handMaxGamesToShowConfig.Enable();
    _autoHintEnabledByDefaultConfig.Enable();
    Application& app = refs.app;
    Inventory& inventory = app.PlayerInventory();
    // Used by both the bottom bar and the no-moves popup, so a wand activated from either one is
    // seen through the same variable.
    const UIButton_MagicWand::WandRefs wand{.magicWandsActivated = _magicWandsActivatedVariable,
                                            .magicWandsAvailableOnStartConfig = _magicWandsAvailableOnStartConfig};
    // The two sounds are passed as pointers to members, so the bar must be gone before they are;
    // the destructor's explicit resets see to that.
    _bottomBar = std::make_unique<BottomBar>(BottomBar::Refs{
        .parent = refs.layer,
        .fonts = app.Fonts(),
        .art = _art,
        .localization = app.Localization(),
        .tweens = app.Tweens(),
        .undo =
            UIButton_Undo::Refs{
                .movesManager = refs.movesManager,
                .movesDataVariable = refs.movesDataVariable,
                .undoEnabledVariable = _undoEnabledConfig,
                .onUndoClickedEvent = refs.onUndoClickedEvent,
            },
        .hint =
            UIButton_Hint::Refs{
                .hintsManager = refs.hintsManager,
                .hintsResource = inventory.Hints(),
                .hintsRewardedAdsActiveConfig = _hintsRewardedAdsActiveConfig,
                .hintsPerAdRewardConfig = _hintsPerAdRewardConfig,
                .adsDisplayHandler = refs.rewardedAds,
                .hintsAudioData = &_hintSound,
            },
        .autocomplete =
            UIButton_Autocomplete::Refs{
                .movesManager = refs.movesManager,
                .cardsManager = refs.cardsManager,
                .gameResultSimulator = refs.gameResultSimulator,
                .dispatcher = app.MainThread(),
                .onMoveCompletedEvent = refs.onMoveCompletedEvent,
                .onGameInitializedEvent = refs.onGameInitializedEvent,
                .onAutocompleteClickedEvent = refs.onAutocompleteClickedEvent,
                .audioData = &_autocompleteSound,
            },
        .wandPowerUp = PowerUpRefs(inventory.MagicWands(), _adForWandDirectlyConfig),
        .wand = wand,
        .wildCardsPowerUp = PowerUpRefs(inventory.WildCards(), _adForWildCardsDirectlyConfig),
        .wildCards = UIButton_WildCards::WildCardsRefs{.wildCardsEnabledConfig = _wildCardsEnabledConfig,
                                                       .onBoardRefreshedEvent = refs.onBoardRefreshedEvent,
                                                       .tweens = app.Tweens()},
    });
    // Shares its parent layer with the bottom bar. It gets the score, moves and time as variables
    // and hands menu clicks to the caller's action.
    _topBar = std::make_unique<TopBar>(TopBar::Refs{
        .parent = refs.layer,
        .fonts = app.Fonts(),
        .art = _art,
        .localization = app.Localization(),
        .scoreVariable = refs.scoreVariable,
        .movesVariable = refs.movesVariable,
        .timeVariable = refs.timeVariable,
        .tweens = app.Tweens(),
        .cardsManager = refs.cardsManager,
        .onGameInitializedEvent = refs.onGameInitializedEvent,
        .onLevelCompletionChangedEvent = refs.onLevelCompletionChangedEvent,
        .onMenuClicked = refs.onMenuClicked,
    });
    const Popup_NoMoves::Parts noMovesParts{
        .uiSystem = app.UI(),
        .tweens = app.Tweens(),
        .fonts = app.Fonts(),
        .art = _art,
        .layer = refs.popupsLayer,
    };
    // Its power-up is put together from the same wand resource and advert switch as the bar's wand
    // button, so both spend from one stock. The new-deal action is the one the keys handler also
    // gets in AttachBoard.
    _noMovesPopup = std::make_unique<Popup_NoMoves>(
        noMovesParts,
        Popup_NoMoves::Refs{.localization = app.Localization(),
                            .movesManager = refs.movesManager,
                            .magicWandsActivated = _magicWandsActivatedVariable,
                            .wildCardsEnabledConfig = _wildCardsEnabledConfig,
                            .powerUps = PowerUpRefs(inventory.MagicWands(), _adForWandDirectlyConfig),
                            .wand = wand,
                            .magicWandRewardValueVariable = _magicWandRewardValueVariable,
                            .onNewDealClicked = refs.onNewDealClicked});
    // Built without a board, which AttachBoard supplies later.
    _selectionPopup = std::make_unique<Popup_WildCardsSelection>(Popup_WildCardsSelection::Refs{
        .uiSystem = app.UI(),
        .tweens = app.Tweens(),
        .routines = app.Routines(),
        .art = _art,
        .layer = refs.popupsLayer,
        .movesManager = refs.movesManager,
        .wildCardsMovesData = refs.wildCardsMovesData,
        .columnEndPosition = refs.columnEndPosition,
        .handSettings = HandSettings()});
    // Both popups are enabled only after all four views have been built.
    _noMovesPopup->Enable();
    _selectionPopup->Enable();
}

// The order is the exact reverse of creation, since later objects refer to earlier ones. If
// AttachBoard was never called, the first four resets find nothing and do nothing.
BarsComposition::~BarsComposition() {
    // Has to go first: its callback uses the automatic hints handler, which is destroyed a few
    // lines below.
    _systemsInitializedSubscription.Reset();
    // The keys handler refers to the bottom bar's undo and hint buttons, so it must go before the
    // bar.
    _keys.reset();
    _boardHand.reset();
    _autoHintsHandler.reset();
    _selectionPopup.reset();
    _noMovesPopup.reset();
    _topBar.reset();
    _bottomBar.reset();
}

// Call this before SystemsInitialized is raised, because the first automatic hint period is
// started from that event. The board must outlive the handlers made here, which are given its
// events, its stock and the board itself.
void BarsComposition::AttachBoard(BoardView& board) {
    Application& app = _refs.app;
    _selectionPopup->AttachBoard(board);
    // The board's drop event serves as the end of a drag. Clicks, drags, completed moves and used
    // hints all reach the handler as separate events.
    _autoHintsHandler = std::make_unique<AutoHintsHandler>(AutoHintsHandler::Refs{
        .routines = app.Routines(),
        .uiSystem = app.UI(),
        .mainState = app.GameState(),
        .autoHintEnabledVariable = _autoHintEnabledVariable,
        .hintsManager = _refs.hintsManager,
        .isFirstGameCondition = _isFirstGameCondition,
        .autoHintEnabledByDefaultConfig = _autoHintEnabledByDefaultConfig,
        .hintsRewardedAdsActiveConfig = _hintsRewardedAdsActiveConfig,
        .autoHintPeriodConfig = _autoHintPeriodConfig,
        .inputsHandler = _refs.inputsHandler,
        .onCardClick = board.OnCardClick(),
        .onCardDragStarted = board.OnCardDragStarted(),
        .onCardDragFinished = board.OnCardDrop(),
        .onMoveCompleted = _refs.onMoveCompletedEvent,
        .onHintUsed = _refs.onHintUsedEvent,
        .onSystemsInitializedEvent = app.SystemsInitialized(),
    });
    // Takes the same hand settings as the selection popup, so one delay and one limit on games
    // govern both hands.
    _boardHand = std::make_unique<BoardHandDemonstration>(BoardHandDemonstration::Refs{
        .layer = _refs.layer,
        .routines = app.Routines(),
        .tweens = app.Tweens(),
        .handSprite = _art.pointingHand,
        .settings = HandSettings(),
        .uiSystem = app.UI(),
        .mainState = app.GameState(),
        .scene = app.MainScene(),
        .boardView = board,
        .cardsManager = _refs.cardsManager,
        .hintsManager = _refs.hintsManager,
        .inputsHandler = _refs.inputsHandler,
        .onMoveCompletedEvent = _refs.onMoveCompletedEvent,
        .onCardsDealCompletedEvent = _refs.onCardsDealCompletedEvent,
    });
    // Undo and hint are given as the bottom bar's own buttons and not as separate actions, so the
    // bar must already exist. The input lock is the same inputs handler that the hints and the
    // hand use.
    _keys = std::make_unique<BoardKeysHandler>(BoardKeysHandler::Refs{
        .onKeyPressedEvent = app.KeyPressed(),
        .scene = app.MainScene(),
        .pointers = app.Pointers(),
        .uiSystem = app.UI(),
        .gameState = app.GameState(),
        .inputLock = _refs.inputsHandler,
        .undo = _bottomBar->Undo().ThisButton(),
        .hint = _bottomBar->Hint().ThisButton(),
        .stock = board.Stock(),
        .onNewDeal = _refs.onNewDealClicked});
    // Enabled before the subscription below, which relies on this handler having dealt with
    // SystemsInitialized first.
    _autoHintsHandler->OnEnable();
    _boardHand->OnEnable();
    _keys->OnEnable();
    // After the handler has settled the player's switch on the same notice.
    _systemsInitializedSubscription = app.SystemsInitialized().Subscribe([this] {
        // The board screen is already in front: the first idle period starts now.
        if (_refs.app.UI().CurrentState() == &_refs.app.GameState()) {
            // Reached only if the game state is the current one at that moment; with another state
            // in front, this callback starts nothing.
            _autoHintsHandler->RunAutoHints();
        }
    });
}

// The values are matched by position: the shortest delay, the greatest number of games, then the
// games played so far. Swapping them would change the meaning without changing any name.
UI_HintHandView::Settings BarsComposition::HandSettings() {
    return {_handMinDelayToShowConfig, _handMaxGamesToShowConfig, _refs.totalGamesPlayedVariable};
}

// Only the resource and its advert switch differ between power-ups; the rest is common, so a use
// from the bar or from the no-moves popup goes to one event. The constructor already calls this,
// so it may rely only on members that are initialized before the constructor's body, such as
// _refs.
UI_PowerUpButton::Refs BarsComposition::PowerUpRefs(Resource& resource, BoolVariable& adDirectly) {
    return {
        .movesManager = _refs.movesManager,
        .resourceVariable = resource,
        .adDirectlyConfig = adDirectly,
        .adsDisplayHandler = _refs.rewardedAds,
        .uiSystem = _refs.app.UI(),
        .gamePopups = _refs.gamePopups,
        .onPowerUpUsedEvent = _onPowerUpUsedEvent,
        .inputsHandler = _refs.inputsHandler,
    };
}

}  // namespace tenfold
