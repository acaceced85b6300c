#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "GameSessionTest.h"

namespace tenfold {
namespace {

// The board as the deal leaves it, taken by a player's first tap.
class DealInputTest : public GameSessionTest {
protected:
    DealInputTest() : GameSessionTest("deal_input") {}

    // No card moves, and every card on the table lies where its pile holds it.
    bool DealtCardsLanded() {
        for (const CardView* view : Game().Board().CardViews()) {
            if (view->IsMoving() || view->IsAnimating()) {
                return false;
            }
        }
        for (const Card* card : Game().Cards().GetCardsOnBoard()) {
            const CardView& view = *Game().Board().ViewOf(*card);
            const Vector2 at = view.LocalPosition();
            if (view.IsMoving() || view.IsAnimating() || std::abs(at.x - view.PilePosition().x) > 1e-3f ||
                std::abs(at.y - view.PilePosition().y) > 1e-3f) {
                return false;
            }
        }
        return true;
    }
    // Steps until a card of the deal flies, then until the last one has landed; says whether it did.
    bool StepUntilTheDealHasLanded() {
        int frame = 0;
        for (; frame < 900 && DealtCardsLanded(); ++frame) {
            driver->Step();
        }
        for (; frame < 900 && !DealtCardsLanded(); ++frame) {
            driver->Step();
        }
        return DealtCardsLanded();
    }
    // The stock tapped as a player would, from the frame after the one the last card landed in (the deal sees
    // the landing in its next step): true when it dealt its ten cards.
    bool StockTapDeals() {
        driver->Step();
        const std::size_t inStock = Game().Cards().GetCardsInStock().size();
        driver->Tap(StripOf(*Game().Cards().GetNextStackCardsInStock().front()));
        driver->Step(2);
        return Game().Cards().GetCardsInStock().size() + 10 == inStock;
    }
    void NewDealByTheKey() {
        driver->PressKey(Key::N);
        driver->Step(30);
        Popup_Information& message = driver->App().InformationPopupView();
        ASSERT_TRUE(message.IsOnTop()) << "the new deal asks first";
        driver->Tap(driver->PointOf(message.AcceptButtons()[0]->ThisButton()));
        SitOutAnyInterstitial();
    }
};

TEST_F(DealInputTest, TheFirstTapAfterTheLastDealtCardHasLandedIsTaken) {
    StartAndWaitForBoard(Options());
    NewDealByTheKey();
    ASSERT_TRUE(StepUntilTheDealHasLanded()) << "the deal never landed";
    EXPECT_TRUE(StockTapDeals()) << "a tap on the stock right after the deal landed was swallowed";
}

TEST_F(DealInputTest, TheFirstTapAfterARestoredBoardIsLaidOutIsTaken) {
    auto options = Options();
    StartAndWaitForBoard(options);
    driver.reset();
    driver = std::make_unique<HeadlessDriver>(options);
    for (int i = 0; i < 900 && !driver->HasGame(); ++i) {
        driver->Step();
    }
    ASSERT_TRUE(driver->HasGame());
    ASSERT_TRUE(StepUntilTheDealHasLanded()) << "the board was never laid out";
    EXPECT_TRUE(StockTapDeals()) << "a tap on the stock right after the board was laid out was swallowed";
}

}  // namespace
}  // namespace tenfold
