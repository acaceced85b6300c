/*
 * Tests the magic wand and wild cards from the press of a button to the change on the board. A
 * wand is followed through the counter, the no-moves popup and the advert that pays for another;
 * wild cards are followed through the selection popup until the last one is placed. Other tests
 * cover the cases where a press must spend nothing: locked input and a board with no card to
 * offer. Cards in the foundations serve as the measure of what a wand did.
 */
#include "BarsFixture.h"

namespace tenfold::test {
namespace {

class PowerUpsTest : public BarsFixture {
protected:
    // Sums the eight foundation piles. A lifted run adds 13 cards, so one wand gives 13 and two
    // give 26.
    int CardsInFoundations() const {
        int count = 0;
        for (int pile = 0; pile < 8; ++pile) {
            count += int(game.cardsManager.GetCardsInFoundationColumn(pile).size());
        }
        return count;
    }
    // The screen is 1080 units across, so an anchored x of 540 or more either way from the middle
    // puts the button's centre at the edge or beyond.
    bool InView(const UI_BarButton& button) const {
        return std::abs(button.ThisButton().AnchoredPosition().x) < 540.0f;
    }
};

TEST_F(PowerUpsTest, TheWandJoinsTheBarOnceTheNoMovesPopupHasOfferedIt) {
    UIButton_MagicWand& wand = bottomBar->MagicWand();
    EXPECT_FALSE(InView(wand));
    noMovesPopup->State().Activate();
    Settle();
    EXPECT_TRUE(magicWandsActivated.Value());
    // Closing the popup leaves magicWandsActivated true, and that is what keeps the wand in the
    // bar afterwards.
    App().UI().OnBack();
    Settle();
    EXPECT_TRUE(InView(wand));
}

TEST_F(PowerUpsTest, AWandFromTheCounterLiftsARunThenAnEmptyCounterOpensTheNoMovesPopupWithItsAdvert) {
    // Set directly, to bring the wand into view without going through the popup.
    magicWandsActivated.SetValue(true);
    Settle();
    UIButton_MagicWand& wand = bottomBar->MagicWand();
    Resource& wands = App().PlayerInventory().MagicWands();
    int uses = 0;
    const ScopedSubscription countingUses = onPowerUpUsedEvent.Subscribe([&uses] { ++uses; });
    ASSERT_TRUE(wand.CounterShown());
    EXPECT_EQ(wand.CounterText(), "1");
    EXPECT_FALSE(wand.AdvertBadgeShown());

    TapOn(wand.ThisButton());
    EXPECT_EQ(CardsInFoundations(), 13);
    EXPECT_EQ(game.movesManager.TotalWandsUsed(), 1);
    EXPECT_EQ(wands.Value(), 0);
    EXPECT_EQ(uses, 1);
    EXPECT_FALSE(wand.CounterShown());
    EXPECT_FALSE(wand.AdvertBadgeShown()) << "adverts for wands are offered on the no-moves popup only";

    // With no wands left the same button opens the popup instead of lifting a run.
    TapOn(wand.ThisButton());
    ASSERT_EQ(CurrentState(), &noMovesPopup->State());
    UIButton_MagicWand& offer = noMovesPopup->MagicWand();
    EXPECT_TRUE(offer.AdvertBadgeShown());
    TapOn(offer.ThisButton());
    ASSERT_TRUE(RewardedAd().IsShown());
    EXPECT_EQ(RewardedAd().CurrentPlacement(), UIButton_MagicWand::kPowerUpId);
    WatchAdvertToTheEnd();
    EXPECT_EQ(CardsInFoundations(), 26) << "the advert paid for the second wand";
    // The earned wand is used at once, so nothing is left over in the counter.
    EXPECT_EQ(wands.Value(), 0);
    EXPECT_NE(CurrentState(), &noMovesPopup->State()) << "a use closes every popup";
}

TEST_F(PowerUpsTest, InputLockedIgnoresThePress) {
    magicWandsActivated.SetValue(true);
    Settle();
    // Locked after the wand has slid into view, so the tap does land on the button and it is the
    // lock that stops it.
    game.input.locked = true;
    TapOn(bottomBar->MagicWand().ThisButton());
    EXPECT_EQ(CardsInFoundations(), 0);
    EXPECT_EQ(App().PlayerInventory().MagicWands().Value(), 1);
}

TEST_F(PowerUpsTest, WildCardsOpenTheSelectionAndEachTapOnAGlowPlacesItsCard) {
    UIButton_WildCards& wild = bottomBar->WildCards();
    Settle();
    ASSERT_TRUE(game.movesManager.CouldUseWildCards());
    EXPECT_TRUE(wild.IsPressable());
    EXPECT_EQ(wild.CounterText(), "1");

    TapOn(wild.ThisButton());
    ASSERT_EQ(CurrentState(), &selectionPopup->State());
    // The wild card is spent when the selection opens, before any card has been placed.
    EXPECT_EQ(App().PlayerInventory().WildCards().Value(), 0);
    EXPECT_EQ(game.movesManager.TotalWildCardsUsed(), 1);
    // The hand has a minimum delay before it shows, so these frames come on top of the 40 that
    // TapOn has stepped.
    Settle(120);
    // A copy, because the variable's own list is empty by the end of the loop that walks over
    // these cards.
    const auto chosen = game.wildCardsMovesData.Value();
    ASSERT_EQ(int(chosen.size()), game.wildCardsAmountConfig.Value());
    EXPECT_TRUE(selectionPopup->HintHandView().IsAnimating()) << "the hand shows where the cards go";
    Screenshot("wild-cards-selection");
    driver.PressBack();
    Settle();
    ASSERT_EQ(CurrentState(), &selectionPopup->State()) << "the back key leaves the chosen cards waiting";

    for (const auto& [column, card] : chosen) {
        ASSERT_TRUE(selectionPopup->IsFlareShown(column));
        // Taken before the tap, since the card must arrive as exactly one more at the column's
        // end.
        const std::size_t before = game.cardsManager.GetCardsInColumn(column).size();
        TapOn(selectionPopup->Flare(column));
        const auto& cards = game.cardsManager.GetCardsInColumn(column);
        ASSERT_EQ(cards.size(), before + 1);
        EXPECT_EQ(cards.back(), card);
        EXPECT_TRUE(card->IsOpened());
        EXPECT_FALSE(card->ForcedOpen());
    }
    EXPECT_FALSE(selectionPopup->HintHandView().IsAnimating()) << "a placed card stops the hand";
    EXPECT_NE(CurrentState(), &selectionPopup->State()) << "the last card closes the selection";
    EXPECT_TRUE(game.wildCardsMovesData.Value().empty());
}

TEST_F(PowerUpsTest, WithNoCardToOfferWildCardsLookNotPressableAndShakeInsteadOfSpending) {
    game.Layout({"Ks Qs Js Ts 9s", "8s 7s", "6h 5h"});
    // The layout is changed behind the button's back, and this event is the one it is given for
    // noticing a refreshed board.
    game.onBoardRefreshedEvent.Invoke();
    Settle();
    UIButton_WildCards& wild = bottomBar->WildCards();
    ASSERT_FALSE(game.movesManager.CouldUseWildCards());
    EXPECT_FALSE(wild.IsPressable());
    EXPECT_FLOAT_EQ(wild.ContentAlpha(), UI_BarButton::kNotPressableAlpha);

    // Tapped without TapOn, whose 40 frames could let the shake end; after 5 the button is still
    // tilted.
    driver.Tap(driver.PointOf(wild.ThisButton()));
    driver.Step(5);
    EXPECT_NE(wild.ThisButton().LocalRotation(), 0.0f) << "it shakes";
    Settle();
    // The counter had a card to spend, so neither the selection nor the no-moves popup may open.
    EXPECT_EQ(App().PlayerInventory().WildCards().Value(), 1);
    EXPECT_NE(CurrentState(), &selectionPopup->State());
    EXPECT_NE(CurrentState(), &noMovesPopup->State());
}

TEST_F(PowerUpsTest, AnEmptyWildCardsCounterOpensTheNoMovesPopupAndADisabledOneLeavesTheBar) {
    // Puts the wand in the bar too, so that its move can be seen when wild cards leave.
    magicWandsActivated.SetValue(true);
    App().PlayerInventory().WildCards().SetValue(0);
    Settle();
    TapOn(bottomBar->WildCards().ThisButton());
    EXPECT_EQ(CurrentState(), &noMovesPopup->State());
    App().UI().OnBack();
    Settle();

    // An empty counter keeps the button in the bar; it is the config switch that removes it.
    EXPECT_TRUE(bottomBar->WildCards().ContentShown());
    const float wandX = bottomBar->MagicWand().ThisButton().AnchoredPosition().x;
    wildCardsEnabledConfig.SetValue(false);
    Settle();
    EXPECT_FALSE(bottomBar->WildCards().ContentShown());
    EXPECT_FALSE(bottomBar->WildCards().ThisButton().Interactable());
    EXPECT_NE(bottomBar->MagicWand().ThisButton().AnchoredPosition().x, wandX) << "the others close up";
}

}  // namespace
}  // namespace tenfold::test
