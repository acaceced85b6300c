#include "app/BarsComposition.h"

namespace tenfold {

BarsComposition::BarsComposition(const Refs& refs)
    : _refs(refs),
      _dispatcher(refs.app.MainThread()),
      _remote(refs.app.RemoteConfig()),
      _art(BarArt::Make(refs.app.MainWindow().IsOpen() ? &refs.app.MainWindow().Backend() : nullptr)),
      _ads(HouseAdService::Refs{refs.app.MainThread(), refs.app.Routines(), refs.app.Random(), refs.app.Fonts(),
                                refs.app.Localization(), refs.popupsLayer}),
      _noMoreMovesState(refs.app.UI(), "NoMoreMoves"),
      _wildCardsSelectionState(refs.app.UI(), "WildCardsSelection") {
    for (auto* config : {&_undoEnabledConfig, &_hintsRewardedAdsActiveConfig, &_magicWandsAvailableOnStartConfig,
                         &_adForWandDirectlyConfig, &_adForWildCardsDirectlyConfig, &_wildCardsEnabledConfig}) {
        config->Enable();
    }
    _hintsPerAdRewardConfig.Enable();
    Application& app = refs.app;
    Inventory& inventory = app.PlayerInventory();
    const UIButton_MagicWand::WandRefs wand{_magicWandsActivatedVariable, _magicWandsAvailableOnStartConfig};
    _bottomBar = std::make_unique<BottomBar>(BottomBar::Refs{
        refs.layer, app.Fonts(), _art, app.Localization(), app.Tweens(),
        UIButton_Undo::Refs{refs.movesManager, refs.movesDataVariable, _undoEnabledConfig, refs.onUndoClickedEvent},
        UIButton_Hint::Refs{refs.hintsManager, inventory.Hints(), _hintsRewardedAdsActiveConfig,
                            _hintsPerAdRewardConfig, _ads},
        UIButton_Autocomplete::Refs{refs.movesManager, refs.cardsManager, refs.gameResultSimulator, app.MainThread(),
                                    refs.onMoveCompletedEvent, refs.onGameInitializedEvent,
                                    refs.onAutocompleteClickedEvent},
        PowerUpRefs(inventory.MagicWands(), _adForWandDirectlyConfig), wand,
        PowerUpRefs(inventory.WildCards(), _adForWildCardsDirectlyConfig),
        UIButton_WildCards::WildCardsRefs{_wildCardsEnabledConfig, refs.onBoardRefreshedEvent, app.Tweens()}});
    _topBar = std::make_unique<TopBar>(TopBar::Refs{refs.layer, app.Fonts(), _art, app.Localization(),
                                                    refs.scoreVariable, refs.movesVariable, refs.timeVariable,
                                                    refs.onMenuClicked});
    const UI_BoardPopup::Parts noMovesParts{app.UI(),   app.Tweens(),      app.Fonts(),
                                            _art,       refs.popupsLayer, _noMoreMovesState};
    _noMovesPopup = std::make_unique<Popup_NoMoves>(
        noMovesParts, Popup_NoMoves::Refs{app.Localization(), refs.movesManager, _magicWandsActivatedVariable,
                                          _wildCardsEnabledConfig,
                                          PowerUpRefs(inventory.MagicWands(), _adForWandDirectlyConfig), wand,
                                          refs.onNewDealClicked});
    _selectionPopup = std::make_unique<Popup_WildCardsSelection>(Popup_WildCardsSelection::Refs{
        app.UI(), app.Tweens(), app.Fonts(), _art, refs.popupsLayer, _wildCardsSelectionState, refs.movesManager,
        refs.wildCardsMovesData, refs.columnEndPosition});
    _noMovesPopup->Enable();
    _selectionPopup->Enable();
}

BarsComposition::~BarsComposition() {
    _selectionPopup.reset();
    _noMovesPopup.reset();
    _topBar.reset();
    _bottomBar.reset();
}

UI_PowerUpButton::Refs BarsComposition::PowerUpRefs(Resource& resource, BoolVariable& adDirectly) {
    return {_refs.movesManager, resource, adDirectly, _ads, _refs.app.UI(), _noMoreMovesState, _onPowerUpUsedEvent,
            _refs.inputsHandler};
}

}  // namespace tenfold
