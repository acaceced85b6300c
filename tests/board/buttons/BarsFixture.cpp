/*
 * Sets up the application, a dealt game and the bottom bar for the bar tests, and gives them
 * helpers for sitting through an advert and saving a picture. The layer is made inside the
 * initialiser list because it is a reference and the advert service needs it.
 */
#include "BarsFixture.h"

namespace tenfold::test {
namespace {

UINode& MakeLayer(Application& app) {
    auto& layer = app.MainScene().UI().AddChild<UINode>("Bars");
    layer.Stretch();
    return layer;
}

}  // namespace

BarsFixture::BarsFixture(int width, int height)
    : driver({width, height, {}, {}}),
      layer(MakeLayer(App())),
      ads(HouseAdService::Refs{App().MainThread(), App().Routines(), App().Random(), fonts,
                               App().Localization(), layer}) {
    // A fixed seed makes the application's random choices repeat from run to run.
    App().Random().Seed(11);
    // The demonstration's buttons would cover the board's room; its table stays as the backdrop.
    App().Demo().Root().SetActive(false);
    App().PlayerInventory().Hints().SetValue(2);
    game.Deal(3, GameModes::OneSuit);
    bottomBar = std::make_unique<BottomBar>(BottomBar::Refs{
        layer, fonts, art, App().Localization(), App().Tweens(),
        UIButton_Undo::Refs{game.movesManager, game.movesDataVariable, undoEnabledVariable, game.onUndoClickedEvent},
        UIButton_Hint::Refs{game.hintsManager, App().PlayerInventory().Hints(), hintsRewardedAdsActiveConfig,
                            hintsPerAdRewardConfig, ads}});
    Settle();
}

void BarsFixture::WatchAdvertToTheEnd() {
    ASSERT_TRUE(ads.IsShowing());
    // Steps of a quarter second add up to the advert's length plus half a second, so the countdown
    // is over before the tap.
    driver.Step(4 * HouseAdService::kRewardedSeconds + 2, 0.25f);
    TapOn(ads.CloseButton());
}

void BarsFixture::Screenshot(const std::string& name) {
    const auto file = std::filesystem::temp_directory_path() / ("tenfold-bars-" + name + ".png");
    ASSERT_TRUE(driver.Screenshot(file)) << file;
}

}  // namespace tenfold::test
