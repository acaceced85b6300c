#include <gtest/gtest.h>

#include <string>

#include "GameSessionTest.h"

namespace tenfold {
namespace {

// The rules as a new player meets them: over the first deal, paged with taps, and again from the menu.
class TutorialTest : public GameSessionTest {
protected:
    TutorialTest() : GameSessionTest("tutorial") {}

    Popup_GameRules& Rules() { return Game().Tutorial().RulesPopup(); }

    // A fresh player's first start, up to the rules that open over the dealt board.
    void StartFirstGame(const HeadlessOptions& options) {
        driver = std::make_unique<HeadlessDriver>(options);
        for (int i = 0; i < 900 && !Game().BoardInitialized().Value(); ++i) {
            driver->Step();
        }
        driver->Step(30);
    }
    void TapAndSettle(const UINode& node) {
        driver->Tap(driver->PointOf(node));
        driver->Step(30);
    }
};

TEST_F(TutorialTest, Screens) {
    StartFirstGame(Options());
    ASSERT_TRUE(Rules().IsOnTop()) << driver->App().UI().CurrentState()->Name() << " shown "
                                   << Rules().IsShown() << " flag " << Game().Tutorial().TutorialOpenedByItself().Value()
                                   << " played " << Game().Flow().TotalGamesPlayed().Value();
    for (int page = 0; page < Rules().TotalSlides(); ++page) {
        driver->Step(150);
        driver->Screenshot(Output("tutorial_" + std::to_string(page) + "_720x1280.png"));
        TapAndSettle(Rules().NextSlideButton());
    }
}

}  // namespace
}  // namespace tenfold
