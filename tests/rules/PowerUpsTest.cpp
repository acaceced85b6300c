/*
 * Uses the magic wand and the wild cards on prepared layouts and checks what they move, what they
 * charge and how undo reverses them. The wand lifts a whole run by itself, while the wild cards
 * only publish a choice of column and card that the test then plays as moves. Both take a callback
 * that counts a use, and it must stay silent when the power-up finds nothing to do.
 */
#include "RulesFixture.h"

namespace tenfold::test {
namespace {

class PowerUpsTest : public RulesFixture {
protected:
    PowerUpsTest() {
        subscriptions.push_back(onSeriesPlacedEvent.Subscribe(
            [this](int foundation, bool byWand) { placed.emplace_back(foundation, byWand); }));
    }
    std::vector<std::pair<int, bool>> placed;
    int uses = 0;
    std::function<void()> countUse = [this] { ++uses; };
    std::vector<ScopedSubscription> subscriptions;
};

// The spades' one run lies everywhere: under face-down cards, between face-up ones, and in two stock piles.
TEST_F(PowerUpsTest, WandLiftsAScatteredRunAndOneUndoPutsEveryCardBack) {
    // Only the spades have all thirteen ranks outside the foundation: nine on the board and four
    // in the two stock piles. The hearts already fill foundation 0, so the spades go to foundation
    // 1.
    Layout({"?Ks ?5h Qs 3h", "?Js Ts 9d", "9s 8s", "?3s 2h 2s", "As", "Qd Jd", "Td", "?6h 4d", "5d", "8d"},
           {"?7s ?6s ?4h", "?5s ?4s"}, {kHearts});
    const std::string before = Snapshot();
    movesManager.UseMagicWand(countUse);
    EXPECT_EQ(uses, 1);
    EXPECT_EQ(movesManager.TotalWandsUsed(), 1);
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(placed[0], std::make_pair(1, true));
    const auto& foundation = cardsManager.GetCardsInFoundationColumn(1);
    ASSERT_EQ(foundation.size(), 13u);
    EXPECT_EQ(foundation.front()->Value(), CardValue::King);
    EXPECT_EQ(foundation.back()->Value(), CardValue::Ace);
    for (const auto& card : foundation) {
        EXPECT_EQ(card->Suit(), CardSuit::Spade);
    }
    // The wand records one move per card but they form a single step: one undo takes back all 13
    // and adds 13 to the undo count. The latest cards come newest first, from the ace.
    EXPECT_EQ(movesManager.CompletedMoves().size(), 13u);
    const auto latest = movesManager.GetLatestMoveCards();
    ASSERT_EQ(latest.size(), 13u);
    EXPECT_EQ(latest.front()->Value(), CardValue::Ace);
    EXPECT_EQ(Column(0), "?5h 3h");
    EXPECT_EQ(Column(3), "2h");
    EXPECT_EQ(cardsManager.GetCardsInStockColumn(0).size(), 1u);
    movesManager.UndoLatestMove();
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(movesManager.TotalUndosUsed(), 13);
    EXPECT_FALSE(movesManager.HasMovesToUndo());
}

TEST_F(PowerUpsTest, WandThatLiftsTheLastRunEndsTheGameAfterTheWaits) {
    int completed = 0;
    const ScopedSubscription counting = onGameCompletedEvent.Subscribe([&completed] { ++completed; });
    // Seven runs are already home, so the wand's run is the eighth and last. The cards are gone at
    // once, but the game does not end within the first 0.5 s, only by 3.5 s.
    Layout({"?Ks Qs Js Ts 9s", "8s 7s 6s 5s 4s 3s 2s As"}, {},
           {kHearts, kHearts, kHearts, kHearts, kHearts, kHearts, kHearts});
    movesManager.UseMagicWand(countUse);
    EXPECT_FALSE(cardsManager.HasUncompletedCards());
    StepFrames(5);
    EXPECT_EQ(completed, 0);
    StepFrames(30);
    EXPECT_EQ(completed, 1);
}

TEST_F(PowerUpsTest, WandWithEveryCardHomeDoesNothing) {
    Layout({}, {}, {kHearts});
    movesManager.UseMagicWand(countUse);
    EXPECT_EQ(uses, 0);
    EXPECT_TRUE(placed.empty());
}

TEST_F(PowerUpsTest, WildCardsOfferFittingHiddenCardsAndUndoPutsThemBack) {
    Layout({"?4d ?7h 9s", "?Jc 6h", "Qc", "?8s 3d", "5c", "Kd", "Td", "Th", "4c", "2d"}, {"?Jc ?5h ?8c ?2s"});
    const std::string before = Snapshot();
    ASSERT_TRUE(movesManager.CouldUseWildCards());
    movesManager.UseWildCards(countUse);
    EXPECT_EQ(uses, 1);
    EXPECT_EQ(popups.wildCardsSelections, 1);
    EXPECT_EQ(movesManager.TotalWildCardsUsed(), 1);
    const auto chosen = wildCardsMovesData.Value();
    // More than three columns have a fitting hidden card: 9s could take an eight, 6h the 5h, Qc a
    // jack, 3d the 2s and 5c the 4d. The choice still holds three.
    ASSERT_EQ(chosen.size(), 3u);
    for (const auto& [column, card] : chosen) {
        EXPECT_TRUE(cardsManager.CanMoveCardToColumn(*card, column, true)) << "column " << column;
    }
    for (const auto& [column, card] : chosen) {
        movesManager.DoMoveToColumn(*card, column, MoveType::WildCards);
        EXPECT_TRUE(card->IsOpened());
        EXPECT_EQ(cardsManager.GetCardsInColumn(column).back().get(), card.get());
    }
    for (int i = 0; i < 3; ++i) {
        movesManager.UndoLatestMove();
    }
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(PowerUpsTest, CardTakenFromTheStockLeavesItsPileAndComesBackToItsPlace) {
    Layout({"9s", "Kd", "Kd", "Kd", "Kd", "Kd", "Kd", "Kd", "Kd", "Kd"}, {"?2h ?8s ?3h"});
    const std::string before = Snapshot();
    // CouldUseWildCards says no here, yet UseWildCards still offers the 8s from the stock. The two
    // answers differ, so one cannot stand in for the other.
    EXPECT_FALSE(movesManager.CouldUseWildCards());
    movesManager.UseWildCards(countUse);
    const auto chosen = wildCardsMovesData.Value();
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen.begin()->first, 0);
    Card& eight = *chosen.begin()->second;
    movesManager.DoMoveToColumn(eight, 0, MoveType::WildCards);
    EXPECT_EQ(Column(0), "9s 8s");
    // With 8s gone the pile holds 2h and 3h, and the deal closes the gap: 3h goes to column 1, not
    // 2. The undos then run in reverse, the deal first, so that 8s returns to index 1 between
    // them.
    movesManager.UseCardsFromStock();
    EXPECT_EQ(Column(0), "9s 8s 2h");
    EXPECT_EQ(Column(1), "Kd 3h");
    movesManager.UndoLatestMove();
    movesManager.UndoLatestMove();
    EXPECT_EQ(Snapshot(), before);
    EXPECT_FALSE(eight.IsOpened());
    EXPECT_EQ(eight.Index(), 1);
}

TEST_F(PowerUpsTest, WildCardsFindingNothingCostNothing) {
    Layout({"9s", "Kd", "Kd", "Kd", "Kd", "Kd", "Kd", "Kd", "Kd", "Kd"}, {"?2h ?3h"});
    EXPECT_FALSE(movesManager.CouldUseWildCards());
    movesManager.UseWildCards(countUse);
    EXPECT_EQ(uses, 0);
    EXPECT_EQ(popups.wildCardsSelections, 0);
    EXPECT_TRUE(wildCardsMovesData.Value().empty());
}

}  // namespace
}  // namespace tenfold::test
