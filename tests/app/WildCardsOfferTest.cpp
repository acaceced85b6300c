/*
 * Plays the wild cards offer in a running game: a tap on the bottom bar's button picks cards, the
 * popup lifts and enlarges them over their columns, and a tap on a column's flare places its card.
 * Tests that open the offer copy the picked columns and cards from WildCardsMovesData right after
 * the first tap, then check views, card flags and the UI state against that copy. Waits are worked
 * out at 60 frames a second, so the step counts decide which phase of the animation a check sees.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>

#include "GameSessionTest.h"

namespace tenfold {
namespace {

// The wild cards played from the bottom bar of the whole game, as a player would, with the count of cards one use
// offers taken from the remote configuration.
class WildCardsOfferTest : public GameSessionTest {
protected:
    WildCardsOfferTest() : GameSessionTest("wild-cards") {
        // The count must be on disk before the game starts, since this constructor asks for no
        // later fetch. The stream is a temporary, so the file is already closed when the next
        // statement starts the game.
        std::ofstream(folder / "remote_config_override.json") << R"({"wild_cards_amount": 2})";
        StartAndWaitForBoard(Options());
    }

    Popup_WildCardsSelection& Offer() { return Game().Bars().WildCardsSelectionPopup(); }
    CardView& ViewOf(const Card& card) { return *Game().Board().ViewOf(card); }
    // The sign of the scale is dropped, so the height stays positive for a flipped view.
    float CardHeight(const Card& card) { return ViewOf(card).Size().y * std::abs(ViewOf(card).DefaultScale().y); }
};

TEST_F(WildCardsOfferTest, TheOfferedCardsRiseTurnAndFloatEnlargedOverTheirColumnsUntilATapPlacesEach) {
    ASSERT_TRUE(Game().Moves().CouldUseWildCards());
    driver->Tap(driver->PointOf(Game().Bars().Bottom().WildCards().ThisButton()));
    ASSERT_EQ(driver->App().UI().CurrentState(), &Offer().State());
    // Plain auto copies the container, so the loops below can still walk the chosen cards whatever
    // placing them does to the game's own value.
    const auto chosen = Game().WildCardsMovesData().Value();
    ASSERT_EQ(chosen.size(), 2u) << "the remote count of cards";

    // Each card rises by about a card's height from where it lay, then comes back down face up.
    std::map<int, Vector2> rest;
    std::map<int, float> highest;
    for (const auto& [column, card] : chosen) {
        rest[column] = ViewOf(*card).LocalPosition();
        highest[column] = rest[column].y;
    }
    const float delay = float(chosen.size()) * Popup_WildCardsSelection::kStepDelay +
                        Popup_WildCardsSelection::kFinalDelay;
    // Stops two frames short of the delay, so a delay of 1 second would give 58 steps, and the
    // cards are checked before they leave to float. The height is sampled after each frame because
    // the peak lies inside the rise and cannot be read from the final position.
    for (int frame = 0; frame < int(delay * 60.0f) - 2; ++frame) {
        driver->Step();
        for (const auto& [column, card] : chosen) {
            highest[column] = std::max(highest[column], ViewOf(*card).LocalPosition().y);
        }
    }
    for (const auto& [column, card] : chosen) {
        SCOPED_TRACE(testing::Message() << "column " << column);
        EXPECT_NEAR(highest[column] - rest[column].y, CardHeight(*card), 0.15f);
        EXPECT_TRUE(card->IsOpened()) << "forced open at the top of its rise";
        EXPECT_EQ(ViewOf(*card).CurrentSortingOrder(), Popup_WildCardsSelection::kLiftedSortingOrder);
    }

    // Then it flies over the end of its column, one and a half times its size, in a glow.
    driver->Step(60);
    EXPECT_TRUE(Offer().HintHandView().IsAnimating()) << "the hand shows where the cards go";
    for (const auto& [column, card] : chosen) {
        SCOPED_TRACE(testing::Message() << "column " << column);
        const Vector2 over = Game().Board().ColumnEndPosition(column);
        EXPECT_NEAR(ViewOf(*card).LocalPosition().x, over.x, 1e-3f);
        EXPECT_NEAR(ViewOf(*card).LocalPosition().y, over.y, 1e-3f);
        EXPECT_NEAR(std::abs(ViewOf(*card).LocalScale().y),
                    Popup_WildCardsSelection::kCardScale * std::abs(ViewOf(*card).DefaultScale().y), 1e-3f);
        // This has to be an assertion, as the next line dereferences the pointer.
        ASSERT_NE(Offer().FlareGlow(column), nullptr);
        EXPECT_TRUE(Offer().FlareGlow(column)->ActiveSelf());
        EXPECT_TRUE(Offer().IsFlareShown(column));
    }
    driver->Screenshot(Output("wild-cards-offer.png"));

    // The cards are placed one at a time, with 60 frames for each to land before it is checked and
    // the next is tapped.
    for (const auto& [column, card] : chosen) {
        SCOPED_TRACE(testing::Message() << "column " << column);
        driver->Tap(driver->PointOf(Offer().Flare(column)));
        driver->Step(60);
        const auto& cards = Game().Cards().GetCardsInColumn(column);
        ASSERT_FALSE(cards.empty());
        EXPECT_EQ(cards.back(), card);
        EXPECT_TRUE(card->IsOpened());
        // The forced flag held the card open in the air. It must be gone while the card stays
        // open, so the card is now open in its own right.
        EXPECT_FALSE(card->ForcedOpen());
        // The signed scale is compared here, so a card that landed flipped would fail, whereas the
        // check on the floating cards compares magnitudes only.
        EXPECT_NEAR(ViewOf(*card).LocalScale().y, ViewOf(*card).DefaultScale().y, 1e-3f) << "back to its size";
        EXPECT_NEAR(ViewOf(*card).LocalPosition().x, ViewOf(*card).PilePosition().x, 1e-3f) << "landed on its column";
        EXPECT_NEAR(ViewOf(*card).LocalPosition().y, ViewOf(*card).PilePosition().y, 1e-3f);
    }
    // Checked after the loop, when no chosen card is left to place.
    EXPECT_NE(driver->App().UI().CurrentState(), &Offer().State());
    driver->Screenshot(Output("wild-cards-placed.png"));
}

TEST_F(WildCardsOfferTest, ACountTheBoardCannotTakeFallsBackToThreeAndAFittingOneIsKept) {
    // Zero, a negative count and 11 give 3, while 10 is kept, which puts the upper edge between 10
    // and 11. Naming std::pair lets each literal decay to const char*, so the entries share one
    // type although their lengths differ.
    for (const auto& [remote, offered] : {std::pair{"0", 3}, std::pair{"-2", 3}, std::pair{"11", 3},
                                          std::pair{"10", 10}, std::pair{"4", 4}}) {
        SCOPED_TRACE(remote);
        // Each pass overwrites the file and closes it before Fetch is called. The two frames that
        // follow let the new value reach the variable.
        std::ofstream(folder / "remote_config_override.json") << "{\"wild_cards_amount\": " << remote << "}";
        driver->App().RemoteConfig().Fetch();
        driver->Step(2);
        EXPECT_EQ(Game().WildCardsAmount().Value(), offered);
    }
}

TEST_F(WildCardsOfferTest, TheBackKeyLeavesTheCardsFloatingAndATapStillPlacesThem) {
    driver->Tap(driver->PointOf(Game().Bars().Bottom().WildCards().ThisButton()));
    const auto chosen = Game().WildCardsMovesData().Value();
    ASSERT_FALSE(chosen.empty());
    // 150 frames are 2.5 seconds, enough for the cards to be floating before the key is pressed.
    // The 60 frames after the key give a popup that wrongly closed the time to do so.
    driver->Step(150);
    driver->PressBack();
    driver->Step(60);
    ASSERT_EQ(driver->App().UI().CurrentState(), &Offer().State()) << "the chosen cards wait to be placed";
    EXPECT_EQ(Game().WildCardsMovesData().Value().size(), chosen.size());
    for (const auto& [column, card] : chosen) {
        SCOPED_TRACE(testing::Message() << "column " << column);
        EXPECT_TRUE(card->ForcedOpen());
        EXPECT_TRUE(Offer().IsFlareShown(column));
        EXPECT_NEAR(std::abs(ViewOf(*card).LocalScale().y),
                    Popup_WildCardsSelection::kCardScale * std::abs(ViewOf(*card).DefaultScale().y), 1e-3f);
    }
    for (const auto& [column, card] : chosen) {
        driver->Tap(driver->PointOf(Offer().Flare(column)));
        driver->Step(30);
        EXPECT_EQ(Game().Cards().GetCardsInColumn(column).back(), card);
        EXPECT_FALSE(card->ForcedOpen());
    }
    EXPECT_NE(driver->App().UI().CurrentState(), &Offer().State());
}

TEST_F(WildCardsOfferTest, ACardTappedBeforeItHasRisenIsPlacedAndStaysOnItsColumn) {
    driver->Tap(driver->PointOf(Game().Bars().Bottom().WildCards().ThisButton()));
    const auto chosen = Game().WildCardsMovesData().Value();
    ASSERT_FALSE(chosen.empty());
    // The bindings refer into the local copy, so they stay valid once the card is placed. Only
    // this card is tapped, so the test makes no claim about the popup's state at the end.
    const auto& [column, card] = *chosen.begin();
    driver->Step(2);
    driver->Tap(driver->PointOf(Offer().Flare(column)));
    // Runs through the whole delay, counted for all the chosen cards, and a second more, so a rise
    // still due for the placed card would have happened before the checks.
    driver->Step(int((float(chosen.size()) * Popup_WildCardsSelection::kStepDelay +
                      Popup_WildCardsSelection::kFinalDelay) * 60.0f) + 60);
    EXPECT_EQ(Game().Cards().GetCardsInColumn(column).back(), card);
    EXPECT_FALSE(card->ForcedOpen()) << "its late rise does not turn it over again";
    EXPECT_NEAR(ViewOf(*card).LocalScale().y, ViewOf(*card).DefaultScale().y, 1e-3f) << "nor enlarge it";
    EXPECT_NEAR(ViewOf(*card).LocalPosition().x, ViewOf(*card).PilePosition().x, 1e-3f);
    EXPECT_NEAR(ViewOf(*card).LocalPosition().y, ViewOf(*card).PilePosition().y, 1e-3f);
}

TEST_F(WildCardsOfferTest, LeftHandedTheFloatingCardsReadTheRightWayRoundUnderTheirTapAreasAndLand) {
    // The side is switched before the offer opens, so the cards rise and float on a board already
    // laid out for the left hand.
    Game().RightHandedMode().SetValue(false);
    driver->Step(2);
    driver->Tap(driver->PointOf(Game().Bars().Bottom().WildCards().ThisButton()));
    const auto chosen = Game().WildCardsMovesData().Value();
    ASSERT_FALSE(chosen.empty());
    driver->Step(int((float(chosen.size()) * Popup_WildCardsSelection::kStepDelay +
                      Popup_WildCardsSelection::kFinalDelay) * 60.0f) + 60);
    for (const auto& [column, card] : chosen) {
        SCOPED_TRACE(testing::Message() << "column " << column);
        // The flare's tap point and the card's screen position are reached separately, so their
        // agreement within 2 units shows that a player who taps the card hits its flare.
        const Vector2 tapArea = driver->PointOf(Offer().Flare(column));
        EXPECT_NEAR(tapArea.x, ScreenOf(*card).x, 2.0f);
        EXPECT_NEAR(tapArea.y, ScreenOf(*card).y, 2.0f);
        ASSERT_NE(Offer().FlareGlow(column), nullptr);
        EXPECT_NEAR(Offer().FlareGlow(column)->WorldPosition().x, ViewOf(*card).WorldPosition().x, 1e-3f);
        // A mirrored matrix has a negative determinant: scales of -1 and 1 give -1. Two negative
        // scales give a positive one, which is a half turn and not a mirror image.
        EXPECT_GT(ViewOf(*card).WorldMatrix().Determinant(), 0.0f) << "drawn mirrored";
    }
    driver->Screenshot(Output("wild-cards-offer-left-handed.png"));
    for (const auto& [column, card] : chosen) {
        driver->Tap(driver->PointOf(Offer().Flare(column)));
        driver->Step(30);
        EXPECT_EQ(Game().Cards().GetCardsInColumn(column).back(), card);
    }
}

}  // namespace
}  // namespace tenfold
