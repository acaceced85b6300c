/*
 * Builds the set-up that the bar tests share: a hidden application with a dealt game, both bars
 * and the two power-up popups on one UI layer. The constructor fills the inventory and deals
 * before it builds the widgets, then hands them references to the fixture's own variables and
 * events, so a test can change a variable and watch the widgets answer. The popups' states go to
 * the game's popup opener last. The helpers below it sit through an advert and save pictures.
 */
#include "BarsFixture.h"

#include <cstdlib>

namespace tenfold::test {
namespace {

// The buttons' sounds go to SDL's dummy driver, which opens without a device, and so to the recorder.
const bool kDummyAudio = (setenv("SDL_AUDIODRIVER", "dummy", 0), true);

// Runs from the constructor's initializer list, because the fixture holds the layer as a
// reference, which must be bound before the body starts.
UINode& MakeLayer(Application& app) {
    auto& layer = app.MainScene().UI().AddChild<UINode>("Bars");
    layer.Stretch();
    return layer;
}

}  // namespace

// Used for the wand on the bar, the wild cards on the bar and the wand on the no-moves popup. Just
// the resource and the direct-advert switch differ between them; the used event, the input lock
// and the popups are shared, so one subscription or one lock covers all three.
UI_PowerUpButton::Refs BarsFixture::PowerUpRefs(Resource& resource, BoolVariable& adDirectly) {
    return {
        .movesManager = game.movesManager,
        .resourceVariable = resource,
        .adDirectlyConfig = adDirectly,
        .adsDisplayHandler = ads.DisplayHandler(),
        .uiSystem = App().UI(),
        .gamePopups = game.popups,
        .onPowerUpUsedEvent = onPowerUpUsedEvent,
        .inputsHandler = game.input,
    };
}

// The members are initialized in the header's order: the driver makes the application, the layer
// is added to its scene, and the adverts then take that layer for both their popups and their
// screens.
BarsFixture::BarsFixture(int width, int height)
    : driver({width, height, {}, {}}),
      layer(MakeLayer(App())),
      ads({.app = App(), .popupsLayer = layer, .screensLayer = layer}) {
    // The comma expression makes the constant true whatever setenv returns. The variable is set
    // during static initialization, ahead of the application's start, and the 0 argument keeps a
    // driver already chosen in the environment.
    EXPECT_TRUE(kDummyAudio);
    ads.OnEnable();
    // A fixed seed makes the random draws repeat from run to run.
    App().Random().Seed(11);
    // The demonstration's buttons would cover the board's room; its table stays as the backdrop.
    App().Demo().Root().SetActive(false);
    // The tests count from these amounts: two hints, one wand and one wild card.
    Inventory& inventory = App().PlayerInventory();
    inventory.Hints().SetValue(2);
    inventory.MagicWands().SetValue(1);
    inventory.WildCards().SetValue(1);
    // Dealt before the bars exist, so that the buttons are built over a board with cards on it.
    game.Deal(3, GameModes::OneSuit);

    // The same references go to the bar's wand and the popup's, so both follow one
    // magicWandsActivated.
    const UIButton_MagicWand::WandRefs wand{.magicWandsActivated = magicWandsActivated,
                                            .magicWandsAvailableOnStartConfig = magicWandsAvailableOnStartConfig};
    bottomBar = std::make_unique<BottomBar>(BottomBar::Refs{
        .parent = layer,
        .fonts = fonts,
        .art = art,
        .localization = App().Localization(),
        .tweens = App().Tweens(),
        .undo =
            UIButton_Undo::Refs{
                .movesManager = game.movesManager,
                .movesDataVariable = game.movesDataVariable,
                .undoEnabledVariable = undoEnabledVariable,
                .onUndoClickedEvent = game.onUndoClickedEvent,
            },
        .hint =
            UIButton_Hint::Refs{
                .hintsManager = game.hintsManager,
                .hintsResource = inventory.Hints(),
                .hintsRewardedAdsActiveConfig = hintsRewardedAdsActiveConfig,
                .hintsPerAdRewardConfig = hintsPerAdRewardConfig,
                .adsDisplayHandler = ads.DisplayHandler(),
            },
        .autocomplete =
            UIButton_Autocomplete::Refs{
                .movesManager = game.movesManager,
                .cardsManager = game.cardsManager,
                .gameResultSimulator = game.simulation,
                .dispatcher = App().MainThread(),
                .onMoveCompletedEvent = game.onMoveCompletedEvent,
                .onGameInitializedEvent = onGameInitializedEvent,
                .onAutocompleteClickedEvent = game.onAutocompleteClickedEvent,
                .audioData = &autocompleteSound,
            },
        .wandPowerUp = PowerUpRefs(inventory.MagicWands(), adForWandDirectlyConfig),
        .wand = wand,
        .wildCardsPowerUp = PowerUpRefs(inventory.WildCards(), adForWildCardsDirectlyConfig),
        .wildCards = UIButton_WildCards::WildCardsRefs{.wildCardsEnabledConfig = wildCardsEnabledConfig,
                                                       .onBoardRefreshedEvent = game.onBoardRefreshedEvent,
                                                       .tweens = App().Tweens()},
    });

    topBar = std::make_unique<TopBar>(TopBar::Refs{
        .parent = layer,
        .fonts = fonts,
        .art = art,
        .localization = App().Localization(),
        .scoreVariable = scoreVariable,
        .movesVariable = movesVariable,
        .timeVariable = timeVariable,
        .tweens = App().Tweens(),
        .cardsManager = game.cardsManager,
        .onGameInitializedEvent = onGameInitializedEvent,
        .onLevelCompletionChangedEvent = game.onLevelCompletionChangedEvent,
        .onMenuClicked = [this] { ++menuPresses; },
    });

    // This popup's wand draws on the same resource and direct-advert switch as the bar's, so a
    // wand spent on one is gone from the other.
    const Popup_NoMoves::Parts noMovesParts{
        .uiSystem = App().UI(),
        .tweens = App().Tweens(),
        .fonts = fonts,
        .art = art,
        .layer = layer,
    };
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
            // Column 0 gives x = 108 * 0.5 = 54 and column 9 gives 108 * 9.5 = 1026, the middles
            // of ten equal strips of 1080 units. The height is read at each call, so it follows a
            // resized layer.
            return Vector2{108.0f * (float(column) + 0.5f), layer.RectSize().y * 0.55f};
        },
        .handSettings = {handMinDelayToShow, handMaxGamesToShow, totalGamesPlayedVariable}});
    noMovesPopup->Enable();
    selectionPopup->Enable();
    // Until these pointers are set, the game's requests to show either popup do nothing. They are
    // not owning, and point into the popups held by the fixture.
    game.popups.noMoves = &noMovesPopup->State();
    game.popups.wildCardsSelection = &selectionPopup->State();
    Settle();
}

void BarsFixture::WatchAdvertToTheEnd() {
    // A failed ASSERT returns from this helper alone; the calling test carries on.
    ASSERT_TRUE(RewardedAd().IsShown());
    // Quarter-second steps, four to a second and two to spare: a countdown of 5 seconds gets 22
    // steps, or 5.5 seconds, so the close tap comes after its end.
    driver.Step(4 * ads.RewardedSeconds().Value() + 2, 0.25f);
    TapOn(RewardedAd().CloseButton());
}

void BarsFixture::Screenshot(const std::string& name) {
    // The name is all that tells pictures apart, so two tests using the same one would overwrite
    // each other's file.
    const auto file = std::filesystem::temp_directory_path() / ("tenfold-bars-" + name + ".png");
    ASSERT_TRUE(driver.Screenshot(file)) << file;
}

}  // namespace tenfold::test
