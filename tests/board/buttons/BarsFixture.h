#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "BarsGame.h"
#include "app/HeadlessDriver.h"
#include "board/buttons/BarArt.h"
#include "board/buttons/BottomBar.h"
#include "engine/RenderBackend.h"
#include "services/HouseAdService.h"

namespace tenfold::test {

// The whole application in a hidden window with the rules wired to its main thread and the bars laid over the
// demonstration table, driven by taps at window points.
class BarsFixture : public ::testing::Test {
protected:
    explicit BarsFixture(int width = 720, int height = 1280);

    Application& App() { return driver.App(); }
    void Settle(int frames = 40) { driver.Step(frames); }
    void TapOn(const UINode& node) {
        driver.Tap(driver.PointOf(node));
        Settle();
    }
    // Waits out the house advert's countdown and closes it.
    void WatchAdvertToTheEnd();
    void Screenshot(const std::string& name);

    HeadlessDriver driver;
    FontLibrary fonts;
    BarsGame game{App().MainThread(), App().Routines(), App().Random()};
    BarArt art = BarArt::Make(&App().MainWindow().Backend());
    UINode& layer;
    HouseAdService ads;

    BoolVariable undoEnabledVariable{App().MainThread(), "undo_enabled", true};
    BoolVariable hintsRewardedAdsActiveConfig{App().MainThread(), "hints_rewarded_ads_active", true};
    IntVariable hintsPerAdRewardConfig{App().MainThread(), "hints_per_ad_reward", 3};

    std::unique_ptr<BottomBar> bottomBar;
};

}  // namespace tenfold::test
