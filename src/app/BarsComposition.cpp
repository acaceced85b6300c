#include "app/BarsComposition.h"

namespace tenfold {
namespace {

// The chimes sit a little under the card snap (played at 0.8).
constexpr float kChimeVolume = 0.7f;

}  // namespace

BarsComposition::BarsComposition(const Refs& refs)
    : _refs(refs),
      _dispatcher(refs.app.MainThread()),
      _remote(refs.app.RemoteConfig()),
      _storage(refs.app.Storage()),
      _art(refs.art),
      _ads(HouseAdService::Refs{refs.app.MainThread(), refs.app.Routines(), refs.app.Random(), refs.app.Fonts(),
                                refs.app.Localization(), refs.popupsLayer}),
      _noMoreMovesState(refs.app.UI(), "NoMoreMoves"),
      _wildCardsSelectionState(refs.app.UI(), "WildCardsSelection"),
      _isFirstGameCondition(refs.totalGamesPlayedVariable),
      _hintSound(refs.app.Audio(), refs.app.Routines(), refs.assetsFolder / "Audio" / "hint.wav", kChimeVolume),
      _autocompleteSound(refs.app.Audio(), refs.app.Routines(), refs.assetsFolder / "Audio" / "autocomplete.wav",
                         kChimeVolume) {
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
    const UIButton_MagicWand::WandRefs wand{_magicWandsActivatedVariable, _magicWandsAvailableOnStartConfig};
    _bottomBar = std::make_unique<BottomBar>(BottomBar::Refs{
        refs.layer, app.Fonts(), _art, app.Localization(), app.Tweens(),
        UIButton_Undo::Refs{refs.movesManager, refs.movesDataVariable, _undoEnabledConfig, refs.onUndoClickedEvent},
        UIButton_Hint::Refs{refs.hintsManager, inventory.Hints(), _hintsRewardedAdsActiveConfig,
                            _hintsPerAdRewardConfig, _ads, &_hintSound},
        UIButton_Autocomplete::Refs{refs.movesManager, refs.cardsManager, refs.gameResultSimulator, app.MainThread(),
                                    refs.onMoveCompletedEvent, refs.onGameInitializedEvent,
                                    refs.onAutocompleteClickedEvent, &_autocompleteSound},
        PowerUpRefs(inventory.MagicWands(), _adForWandDirectlyConfig), wand,
        PowerUpRefs(inventory.WildCards(), _adForWildCardsDirectlyConfig),
        UIButton_WildCards::WildCardsRefs{_wildCardsEnabledConfig, refs.onBoardRefreshedEvent, app.Tweens()}});
    _topBar = std::make_unique<TopBar>(TopBar::Refs{refs.layer, app.Fonts(), _art, app.Localization(),
                                                    refs.scoreVariable, refs.movesVariable, refs.timeVariable,
                                                    app.Tweens(), refs.cardsManager, refs.onGameInitializedEvent,
                                                    refs.onLevelCompletionChangedEvent, refs.onMenuClicked});
    const UI_BoardPopup::Parts noMovesParts{app.UI(), app.Tweens(),     app.Fonts(),
                                            _art,     refs.popupsLayer, _noMoreMovesState};
    _noMovesPopup = std::make_unique<Popup_NoMoves>(
        noMovesParts, Popup_NoMoves::Refs{
                          app.Localization(), refs.movesManager, _magicWandsActivatedVariable, _wildCardsEnabledConfig,
                          PowerUpRefs(inventory.MagicWands(), _adForWandDirectlyConfig), wand, refs.onNewDealClicked});
    _selectionPopup = std::make_unique<Popup_WildCardsSelection>(Popup_WildCardsSelection::Refs{
        app.UI(), app.Tweens(), app.Routines(), app.Fonts(), _art, refs.popupsLayer, _wildCardsSelectionState,
        refs.movesManager, refs.wildCardsMovesData, refs.columnEndPosition, HandSettings()});
    _noMovesPopup->Enable();
    _selectionPopup->Enable();
}

BarsComposition::~BarsComposition() {
    _boardHand.reset();
    _autoHintsHandler.reset();
    _selectionPopup.reset();
    _noMovesPopup.reset();
    _topBar.reset();
    _bottomBar.reset();
}

void BarsComposition::AttachBoard(BoardView& board) {
    Application& app = _refs.app;
    _autoHintsHandler = std::make_unique<AutoHintsHandler>(AutoHintsHandler::Refs{
        app.Routines(), app.UI(), app.GameState(), _autoHintEnabledVariable, _refs.hintsManager, _isFirstGameCondition,
        _autoHintEnabledByDefaultConfig, _hintsRewardedAdsActiveConfig, _autoHintPeriodConfig, _refs.inputsHandler,
        board.OnCardClick(), board.OnCardDragStarted(), board.OnCardDrop(), _refs.onMoveCompletedEvent,
        _refs.onHintUsedEvent, _onSystemsInitializedEvent});
    _boardHand = std::make_unique<BoardHandDemonstration>(BoardHandDemonstration::Refs{
        _refs.layer, app.Routines(), app.Tweens(), _art.pointingHand, HandSettings(), app.UI(), app.GameState(),
        app.MainScene(), board, _refs.cardsManager, _refs.hintsManager, _refs.inputsHandler, _refs.onMoveCompletedEvent,
        _refs.onCardsDealCompletedEvent});
    _autoHintsHandler->OnEnable();
    _boardHand->OnEnable();
    _onSystemsInitializedEvent.Invoke();
    // The board screen is already in front: the first idle period starts now.
    if (app.UI().CurrentState() == &app.GameState()) {
        _autoHintsHandler->RunAutoHints();
    }
}

UI_HintHandView::Settings BarsComposition::HandSettings() {
    return {_handMinDelayToShowConfig, _handMaxGamesToShowConfig, _refs.totalGamesPlayedVariable};
}

UI_PowerUpButton::Refs BarsComposition::PowerUpRefs(Resource& resource, BoolVariable& adDirectly) {
    return {_refs.movesManager, resource,          adDirectly,          _ads,
            _refs.app.UI(),     _noMoreMovesState, _onPowerUpUsedEvent, _refs.inputsHandler};
}

}  // namespace tenfold
