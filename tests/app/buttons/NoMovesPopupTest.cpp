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
    Card& queen = *game.cardsManager.GetCardsInColumn(1).back();
    game.movesManager.DoMoveToColumn(queen, 0, MoveType::General);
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

}  // namespace
}  // namespace tenfold::test
