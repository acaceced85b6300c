/*
 * Holds the application, the game rules, the variables and the widgets that the bar tests work on.
 * The order of the members matters: the driver comes first because later initializers reach the
 * application through it, and the bars and popups come last so that they are destroyed before the
 * things they refer to. A test changes a variable or taps a node, lets frames pass with Settle,
 * and then reads the widgets.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "BarsGame.h"
#include "app/HeadlessDriver.h"
#include "board/buttons/BarArt.h"
#include "board/buttons/BottomBar.h"
#include "board/buttons/Popup_NoMoves.h"
#include "board/buttons/Popup_WildCardsSelection.h"
#include "board/buttons/TopBar.h"
#include "engine/RenderBackend.h"
#include "app/AdsComposition.h"

namespace tenfold::test {

// The whole application in a hidden window with the rules wired to its main thread and the bars and their popups
// laid over the demonstration table, driven by taps at window points.
class BarsFixture : public ::testing::Test {
protected:
    // TEST_F constructs its fixture without arguments, so the tests run at these defaults unless a
    // derived fixture passes others.
    explicit BarsFixture(int width = 720, int height = 1280);

    Application& App() { return driver.App(); }
    void Settle(int frames = 40) { driver.Step(frames); }
    // The node's point is worked out at the moment of the tap, so a button still sliding should be
    // settled first. The frames afterwards let the press and its animations play out before the
    // test looks.
    void TapOn(const UINode& node) {
        driver.Tap(driver.PointOf(node));
        Settle();
    }
    // The house rewarded advert; waits out its countdown and closes it.
    Popup_HouseRewardedAd& RewardedAd() { return ads.System().Rewarded().View(); }
    void WatchAdvertToTheEnd();
    void Screenshot(const std::string& name);
    UIStateBase* CurrentState() { return App().UI().CurrentState(); }

    HeadlessDriver driver;
    FontLibrary fonts;
    BarsGame game{App().MainThread(), App().Routines(), App().Random()};
    BarArt art = BarArt::Make(&App().MainWindow().Backend());
    // Bound by the constructor, and declared ahead of the adverts because they are given it.
    UINode& layer;
    AdsComposition ads;

    Dispatcher& mainThread = App().MainThread();
    BoolVariable undoEnabledVariable{mainThread, "undo_enabled", true};
    BoolVariable hintsRewardedAdsActiveConfig{mainThread, "hints_rewarded_ads_active", true};
    IntVariable hintsPerAdRewardConfig{mainThread, "hints_per_ad_reward", 3};
    // Starts false, which keeps the wand out of the bar until a test sets it or opens the no-moves
    // popup.
    BoolVariable magicWandsActivated{mainThread, "magic_wands_activated", false};
    IntVariable magicWandRewardValueVariable{mainThread, "magic_wand_reward_value", 1};
    BoolVariable magicWandsAvailableOnStartConfig{mainThread, "magic_wands_available_on_start", false};
    BoolVariable adForWandDirectlyConfig{mainThread, "ad_for_wand_directly", false};
    BoolVariable adForWildCardsDirectlyConfig{mainThread, "ad_for_wild_cards_directly", false};
    BoolVariable wildCardsEnabledConfig{mainThread, "wild_cards_enabled", true};
    SimpleEvent onPowerUpUsedEvent;
    BoolEvent onGameInitializedEvent;
    IntVariable scoreVariable{mainThread, "score", 0};
    IntVariable movesVariable{mainThread, "moves", 0};
    IntVariable timeVariable{mainThread, "time", 0};
    FloatVariable handMinDelayToShow{mainThread, "hint_hand_min_delay", 3.0f};
    IntVariable handMaxGamesToShow{mainThread, "hint_hand_max_games", 2};
    IntVariable totalGamesPlayedVariable{mainThread, "total_games_played", 0};
    // Recording starts before the bars are built, so a sound made during their construction would
    // be counted too.
    SoundRecorder& sounds = App().Audio().StartRecording();
    // A constant level of 22050 samples, which at 44100 a second is half a second in one channel.
    AudioData autocompleteSound{App().Audio(), App().Routines(), "autocomplete",
                                std::vector<std::int16_t>(22050, 3000), 44100};
    int newDealRequests = 0;
    int menuPresses = 0;

    // Pointers, because the widgets are built in the constructor's body, after the deal.
    std::unique_ptr<TopBar> topBar;

    std::unique_ptr<BottomBar> bottomBar;
    std::unique_ptr<Popup_NoMoves> noMovesPopup;
    std::unique_ptr<Popup_WildCardsSelection> selectionPopup;

private:
    UI_PowerUpButton::Refs PowerUpRefs(Resource& resource, BoolVariable& adDirectly);
};

}  // namespace tenfold::test
