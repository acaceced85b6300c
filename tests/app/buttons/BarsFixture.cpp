#include "BarsFixture.h"

#include <cstdlib>

namespace tenfold::test {
namespace {

// The buttons' sounds go to SDL's dummy driver, which opens without a device, and so to the recorder.
const bool kDummyAudio = (setenv("SDL_AUDIODRIVER", "dummy", 0), true);

UINode& MakeLayer(Application& app) {
    auto& layer = app.MainScene().UI().AddChild<UINode>("Bars");
    layer.Stretch();
    return layer;
}

}  // namespace

UI_PowerUpButton::Refs BarsFixture::PowerUpRefs(Resource& resource, BoolVariable& adDirectly) {
    return {game.movesManager, resource, adDirectly, ads, App().UI(), game.popups, onPowerUpUsedEvent, game.input};
}

BarsFixture::BarsFixture(int width, int height)
    : driver({width, height, {}, {}}),
      layer(MakeLayer(App())),
      ads(HouseAdService::Refs{App().MainThread(), App().Routines(), App().Random(), fonts, App().Localization(),
                               layer}) {
    EXPECT_TRUE(kDummyAudio);
    App().Random().Seed(11);
    // The demonstration's buttons would cover the board's room; its table stays as the backdrop.
    App().Demo().Root().SetActive(false);
    Inventory& inventory = App().PlayerInventory();
    inventory.Hints().SetValue(2);
    inventory.MagicWands().SetValue(1);
    inventory.WildCards().SetValue(1);
    game.Deal(3, GameModes::OneSuit);

    const UIButton_MagicWand::WandRefs wand{magicWandsActivated, magicWandsAvailableOnStartConfig};
    bottomBar = std::make_unique<BottomBar>(BottomBar::Refs{
        layer, fonts, art, App().Localization(), App().Tweens(),
        UIButton_Undo::Refs{game.movesManager, game.movesDataVariable, undoEnabledVariable, game.onUndoClickedEvent},
        UIButton_Hint::Refs{game.hintsManager, inventory.Hints(), hintsRewardedAdsActiveConfig,
                            hintsPerAdRewardConfig, ads},
        UIButton_Autocomplete::Refs{game.movesManager, game.cardsManager, game.simulation, App().MainThread(),
                                    game.onMoveCompletedEvent, onGameInitializedEvent,
                                    game.onAutocompleteClickedEvent, &autocompleteSound},
        PowerUpRefs(inventory.MagicWands(), adForWandDirectlyConfig), wand,
        PowerUpRefs(inventory.WildCards(), adForWildCardsDirectlyConfig),
        UIButton_WildCards::WildCardsRefs{wildCardsEnabledConfig, game.onBoardRefreshedEvent, App().Tweens()}});

    topBar = std::make_unique<TopBar>(TopBar::Refs{layer, fonts, art, App().Localization(), scoreVariable,
                                                   movesVariable, timeVariable, App().Tweens(), game.cardsManager,
                                                   onGameInitializedEvent, game.onLevelCompletionChangedEvent,
                                                   [this] { ++menuPresses; }});

    const Popup_NoMoves::Parts noMovesParts{App().UI(), App().Tweens(), fonts, art, layer};
    noMovesPopup = std::make_unique<Popup_NoMoves>(
        noMovesParts,
        Popup_NoMoves::Refs{.localization = App().Localization(),
                            .movesManager = game.movesManager,
                            .magicWandsActivated = magicWandsActivated,
                            .wildCardsEnabledConfig = wildCardsEnabledConfig,
                            .powerUps = PowerUpRefs(inventory.MagicWands(), adForWandDirectlyConfig),
                            .wand = wand,
                            .magicWandRewardValueVariable = magicWandRewardValueVariable,
                            .onNewDealClicked = [this] { ++newDealRequests; }});
    // Ten columns across the screen, their ends a little above the middle.
    selectionPopup = std::make_unique<Popup_WildCardsSelection>(Popup_WildCardsSelection::Refs{
        .uiSystem = App().UI(),
        .tweens = App().Tweens(),
        .routines = App().Routines(),
        .art = art,
        .layer = layer,
        .movesManager = game.movesManager,
        .wildCardsMovesData = game.wildCardsMovesData,
        .columnEndPosition = [this](int column) {
            return Vector2{108.0f * (float(column) + 0.5f), layer.RectSize().y * 0.55f};
        },
        .handSettings = {handMinDelayToShow, handMaxGamesToShow, totalGamesPlayedVariable}});
    noMovesPopup->Enable();
    selectionPopup->Enable();
    game.popups.noMoves = &noMovesPopup->State();
    game.popups.wildCardsSelection = &selectionPopup->State();
    Settle();
}

void BarsFixture::WatchAdvertToTheEnd() {
    ASSERT_TRUE(ads.IsShowing());
    driver.Step(4 * HouseAdService::kRewardedSeconds + 2, 0.25f);
    TapOn(ads.CloseButton());
}

void BarsFixture::Screenshot(const std::string& name) {
    const auto file = std::filesystem::temp_directory_path() / ("tenfold-bars-" + name + ".png");
    ASSERT_TRUE(driver.Screenshot(file)) << file;
}

}  // namespace tenfold::test
