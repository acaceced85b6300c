/*
 * Brings up the no-moves popup by several routes and follows what its buttons do. The first two
 * tests play one move on a nearly stuck board: with the automatic popup on it opens unasked, with
 * it off the hint button opens it. The others open the popup directly to see its title and which
 * wand button it offers, and to trace the source reported when an advert pays for a wand.
 */
#include "BarsFixture.h"

namespace tenfold::test {
namespace {

class NoMovesPopupTest : public BarsFixture {
protected:
    // Every column ends in a King over a hidden card and the stock is empty: after the one move there is nothing
    // useful left.
    void LayOutAlmostStuckBoard() {
        game.Layout({"?2h Ks", "?3h Qs", "?4h Kd", "?5h Kc", "?6h Kh", "?7h Ks", "?8h Kd", "?9h Kc", "?Th Kh",
                     "?Jh Ks"});
    }
};

TEST_F(NoMovesPopupTest, OpensByItselfWhenAMoveLeavesTheBoardStuck) {
    LayOutAlmostStuckBoard();
    Settle();
    EXPECT_NE(CurrentState(), &noMovesPopup->State());
    // Column 1 ends in the Queen of spades and column 0 in the King of spades, so this is the one
    // useful move; after it the board is stuck.
    Card& queen = *game.cardsManager.GetCardsInColumn(1).back();
    game.movesManager.DoMoveToColumn(queen, 0, MoveType::General);
    // Sixty frames leave time for the move to finish and the popup to open.
    Settle(60);
    ASSERT_TRUE(game.movesManager.IsStuck());
    ASSERT_EQ(CurrentState(), &noMovesPopup->State());
    EXPECT_EQ(noMovesPopup->TitleView().GetText(), "No more moves");
    EXPECT_TRUE(magicWandsActivated.Value());
    Screenshot("no-moves-720");

    TapOn(noMovesPopup->NewDealButton());
    EXPECT_EQ(newDealRequests, 1);
    EXPECT_NE(CurrentState(), &noMovesPopup->State());
}

TEST_F(NoMovesPopupTest, TheHintButtonOpensItWhenThereIsNoHint) {
    // Switched off so that the stuck board does not open the popup by itself and the hint button
    // is what brings it up.
    game.autoNoMovesPopupConfig.SetValue(false);
    LayOutAlmostStuckBoard();
    Card& queen = *game.cardsManager.GetCardsInColumn(1).back();
    game.movesManager.DoMoveToColumn(queen, 0, MoveType::General);
    Settle(60);
    ASSERT_NE(CurrentState(), &noMovesPopup->State());
    TapOn(bottomBar->Hint().ThisButton());
    EXPECT_EQ(CurrentState(), &noMovesPopup->State());
    EXPECT_EQ(App().PlayerInventory().Hints().Value(), 2) << "no hint found, none spent";
    TapOn(noMovesPopup->CloseButton());
    EXPECT_NE(CurrentState(), &noMovesPopup->State());
}

TEST_F(NoMovesPopupTest, WithoutWildCardsAndWithMovesLeftItOffersTheWand) {
    wildCardsEnabledConfig.SetValue(false);
    Settle();
    noMovesPopup->State().Activate();
    Settle();
    EXPECT_EQ(noMovesPopup->TitleView().GetText(), "Magic wand");
}

TEST_F(NoMovesPopupTest, ItOffersAnOwnedWandOrAFreeOneWhoseAdvertIsReportedAsTheWandsSource) {
    Resource& wands = App().PlayerInventory().MagicWands();
    std::vector<ResourceFlow> sources;
    const ScopedSubscription watch =
        wands.onSourceEvent.Subscribe([&](const ResourceFlow& flow) { sources.push_back(flow); });
    noMovesPopup->Open();
    Settle();
    ASSERT_EQ(wands.Value(), 1);
    EXPECT_TRUE(noMovesPopup->UseMagicWandButton().ThisButton().ActiveSelf());
    EXPECT_FALSE(noMovesPopup->FreeMagicWandButton().ThisButton().ActiveSelf());
    // With no wand owned the popup swaps the use button for the free one, without being reopened.
    wands.SetValue(0);
    Settle();
    EXPECT_FALSE(noMovesPopup->UseMagicWandButton().ThisButton().ActiveSelf()) << "follows the counter while open";
    ASSERT_TRUE(noMovesPopup->FreeMagicWandButton().ThisButton().ActiveSelf());
    Screenshot("no-moves-free-wand");

    // Asked for with moves left, then when stuck: the reason tells the two apart.
    for (const bool stuck : {false, true}) {
        SCOPED_TRACE(stuck ? "stuck" : "moves left");
        // Both passes start with no wands, since the first one's advert wand is spent at once, so
        // the free button is offered again.
        sources.clear();
        if (stuck) {
            LayOutAlmostStuckBoard();
            game.movesManager.DoMoveToColumn(*game.cardsManager.GetCardsInColumn(1).back(), 0, MoveType::General);
            Settle(60);
            ASSERT_TRUE(game.movesManager.IsStuck());
        }
        noMovesPopup->Open();
        Settle();
        // Read before the tap as the base for the count afterwards, because a wand lifts a run of
        // thirteen.
        const int inFoundations = game.cardsManager.GetCountOfCardsInFoundation();
        TapOn(noMovesPopup->FreeMagicWandButton().ThisButton());
        WatchAdvertToTheEnd();
        ASSERT_EQ(sources.size(), 1u);
        EXPECT_EQ(sources[0].resource, "magic_wand");
        EXPECT_EQ(sources[0].amount, 1);
        EXPECT_EQ(sources[0].source, stuck ? UI_MagicButtonHandler::StuckReason : UI_MagicButtonHandler::MagicReason);
        EXPECT_EQ(wands.Value(), 0) << "the advert's wand is used at once";
        if (!stuck) {
            // The stuck layout holds no whole run for the wand to lift.
            EXPECT_EQ(game.cardsManager.GetCountOfCardsInFoundation(), inFoundations + 13);
        }
    }
}

}  // namespace
}  // namespace tenfold::test
