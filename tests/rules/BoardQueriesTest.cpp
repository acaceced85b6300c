/*
 * Checks what the card manager answers about a board, first on hand-written layouts and later on
 * seeded deals. Layout takes one string per column, then the stock piles and the foundations, with
 * "?" before a face-down card; Column and Snapshot turn the state back into text to compare. The
 * later tests damage or reload the stored data behind the manager's back and then ask it to
 * notice, rebuild or refuse. Those rely on each card knowing its own place as well as being listed
 * in a pile.
 */
#include "RulesFixture.h"

namespace tenfold::test {
namespace {

class BoardQueriesTest : public RulesFixture {};

// Gives one mark per card from the bottom of the column up, so a whole column's pick-up state
// compares as a single string.
std::string InteractableMarks(const CardsManager& cards, int column) {
    std::string marks;
    for (const auto& card : cards.GetCardsInColumn(column)) {
        marks += card->IsInteractable() ? 'i' : '-';
    }
    return marks;
}

TEST_F(BoardQueriesTest, PickUpRuleTakesTheFaceUpRunOfOneSuitAtTheEnd) {
    Layout({"Ts ?9s 8s 7s", "?3d Kh Qh Jh Th 9h 8h 7h 6h 5h 4h 3h 2h", "9s 8h 7h", "Kc Qc Jc Tc", "5d"});
    // Ts is face up, yet the face-down 9s above it ends the run, so only 8s and 7s can be picked
    // up.
    EXPECT_EQ(InteractableMarks(cardsManager, 0), "--ii");
    EXPECT_EQ(InteractableMarks(cardsManager, 1), "-iiiiiiiiiiii");
    // 9s 8h is a step of one in value but changes suit, which cuts the run to the two hearts.
    EXPECT_EQ(InteractableMarks(cardsManager, 2), "-ii");
    EXPECT_EQ(InteractableMarks(cardsManager, 3), "iiii");
    EXPECT_EQ(InteractableMarks(cardsManager, 4), "i");
    EXPECT_EQ(cardsManager.GetInteractableCardsInColumn(2).size(), 2u);
    // Index 10 is 4h, because the face-down 3d takes index 0; moving it takes 3h and 2h along.
    EXPECT_EQ(cardsManager.GetCardsForMove(CardAt(1, 10)).size(), 3u);
    EXPECT_TRUE(cardsManager.HasNonInteractableCardOnBoard());
}

TEST_F(BoardQueriesTest, ReloadTurnsUpOnlyTheLastCard) {
    Layout({"?4s ?9h"}, {}, {}, false);
    cardsManager.ReloadColumn(0);
    EXPECT_EQ(Column(0), "?4s 9h");
    EXPECT_TRUE(CardAt(0, 1).Uncovered());
    // The board has columns 0 to 9, so both numbers fall just outside it and must change nothing.
    cardsManager.ReloadColumn(10);
    cardsManager.ReloadColumn(-1);
    EXPECT_EQ(Column(0), "?4s 9h");
}

TEST_F(BoardQueriesTest, CanMoveCardToColumnCases) {
    Layout({"9h", "", "5s"});
    const Card eightOfSpades(CardValue::Eight, CardSuit::Spade);
    const Card eightOfHearts(CardValue::Eight, CardSuit::Heart);
    // The card is held by reference, so the two cards above have to outlive the table.
    struct Case {
        const Card& card;
        int column;
        bool compareSuit;
        bool allowed;
    };
    // Black on red passes only while suits are not compared. An empty column takes the eight even
    // with the suit check on, and 5s refuses it because an eight does not follow a five.
    const Case cases[] = {
        {eightOfSpades, 0, false, true}, {eightOfSpades, 0, true, false},  {eightOfHearts, 0, true, true},
        {eightOfSpades, 1, true, true},  {eightOfHearts, 2, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(cardsManager.CanMoveCardToColumn(c.card, c.column, c.compareSuit), c.allowed)
            << "column " << c.column << " compareSuit " << c.compareSuit;
    }
}

TEST_F(BoardQueriesTest, AutocompleteNeedsAnEmptyColumnPerBreakOfSequence) {
    const std::string runs[] = {"5c 4c", "Jd", "Th", "9s", "8s", "7c"};
    Layout({"?8d 7h 6h", "Ks 9d", "", runs[0], runs[1], runs[2], runs[3], runs[4], runs[5], "Qs Js"});
    EXPECT_FALSE(cardsManager.CanAutocompleteGame());
    // Differs from the layout before only in column 3: with 5c 4c gone there are two empty columns
    // instead of one, and that alone turns the answer to yes.
    Layout({"?8d 7h 6h", "Ks 9d", "", "", runs[1], runs[2], runs[3], runs[4], runs[5], "Qs Js"});
    EXPECT_TRUE(cardsManager.CanAutocompleteGame());
    // Empty columns are plentiful here, but a card still in the stock rules autocompletion out.
    Layout({"Ks", "", ""}, {"As"});
    EXPECT_FALSE(cardsManager.CanAutocompleteGame());
}

TEST_F(BoardQueriesTest, PileQueriesReadAcrossThePiles) {
    Layout({"Ks Qs", "", "3h"}, {"4d 5d", "6d"}, {"Kc Qc Jc Tc 9c 8c 7c 6c 5c 4c 3c 2c Ac"});
    EXPECT_EQ(cardsManager.GetCardsOnBoard().size(), 3u);
    EXPECT_EQ(cardsManager.GetCardsInStock().size(), 3u);
    // True puts the top card of a finished run first, the ace; false starts from the king at the
    // bottom.
    EXPECT_EQ(cardsManager.GetCardsInFoundations(true).front()->Value(), CardValue::Ace);
    EXPECT_EQ(cardsManager.GetCardsInFoundations(false).front()->Value(), CardValue::King);
    // Columns left out of the layout count as empty: ten columns less the two that hold cards.
    EXPECT_EQ(cardsManager.CountOfEmptyColumns(), 8);
    EXPECT_EQ(cardsManager.CountOfSeriesPlaced(), 1);
    EXPECT_EQ(cardsManager.GetCountOfCardsInFoundation(), 13);
    // Ids start at 0, so the total is the first id with no card and the lookup gives null.
    EXPECT_EQ(cardsManager.GetCardWithId(cardsManager.TotalCardsCount()), nullptr);
    EXPECT_EQ(cardsManager.GetCardsInColumn(42).size(), 0u);
    EXPECT_TRUE(cardsManager.HasUncompletedCards());
}

TEST_F(BoardQueriesTest, DamagedPilesAreRebuiltFromTheCards) {
    Deal(3, GameModes::FourSuits);
    const std::string dealt = Snapshot();
    // Three kinds of damage are made: a card missing from the middle of a column, one missing from
    // its end, and card 0 listed in a stock pile as well as on the board.
    auto& column = cardsDataVariable.Edit().BoardColumnsData[2].Cards;
    column.erase(column.begin() + 1);
    cardsDataVariable.Edit().StockColumnsData[4].Cards.push_back(cardsDataVariable.Value().AvailableCards[0]);
    column.pop_back();
    // With false the check only reports, so the damage is still there for the next call. With true
    // it repairs first and returns whether anything is still wrong.
    EXPECT_TRUE(cardsManager.CheckDataCorrupted(false));
    EXPECT_FALSE(cardsManager.CheckDataCorrupted(true));
    EXPECT_EQ(Snapshot(), dealt);
}

TEST_F(BoardQueriesTest, DamageThatCannotBeRepairedIsReported) {
    Deal(3, GameModes::FourSuits);
    // The deck is what piles are rebuilt from, so a card lost from it cannot be recovered from
    // anywhere.
    cardsDataVariable.Edit().AvailableCards.pop_back();
    EXPECT_TRUE(cardsManager.CheckDataCorrupted(true));
    Deal(3, GameModes::FourSuits);
    cardsDataVariable.Edit().BoardColumnsData[0].Cards.clear();
    // Card 0 now names column 12, which the board does not have, so the emptied column 0 cannot be
    // refilled from the cards' own positions.
    cardsManager.GetCardWithId(0)->SetColumn(12, 0);
    EXPECT_TRUE(cardsManager.CheckDataCorrupted(true));
    EXPECT_FALSE(hintsManager.GetNextMoveHint());
}

TEST_F(BoardQueriesTest, StoredLayoutRoundTripsAndARestoreRebuildsThePiles) {
    Deal(11, GameModes::TwoSuits);
    movesManager.UseCardsFromStock();
    const std::string before = Snapshot();
    const std::string text = CardsDataSerializer::ToText(cardsDataVariable.Value());
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix test.
    EXPECT_EQ(text.rfind(R"({"AvailableCards":[{"_isVisible":true,"_value":)", 0), 0u);
    EXPECT_NE(text.find(R"("_isOpened":)"), std::string::npos);
    cardsDataVariable.Serialized_Load(text);
    EXPECT_EQ(CardsDataSerializer::ToText(cardsDataVariable.Value()), text);
    // Loaded piles hold copies; a restore puts the cards themselves back into them.
    EXPECT_NE(cardsManager.GetCardsInColumn(0).front().get(),
              cardsManager.GetCardWithId(cardsManager.GetCardsInColumn(0).front()->ID()));
    // The arguments ask for a restore rather than a new deal: the deck is kept and the piles are
    // linked to it again.
    cardsManager.InitializeCards(false, true);
    EXPECT_EQ(cardsManager.GetCardsInColumn(0).front().get(),
              cardsManager.GetCardWithId(cardsManager.GetCardsInColumn(0).front()->ID()));
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(BoardQueriesTest, StoredHistoryRoundTrips) {
    Deal(11, GameModes::TwoSuits);
    movesManager.UseCardsFromStock();
    auto hint = hintsManager.GetNextMoveHint();
    ASSERT_TRUE(hint);
    // A second move is needed because the expected text below ends in a comma after the first
    // entry.
    movesManager.DoMove(*hint, false);
    movesDataVariable.Edit().TotalHintsUsed = 2;
    const std::string text = MovesDataSerializer::ToText(movesDataVariable.Value());
    // The first ten stock cards have ids 54 to 63, right after the 54 dealt to the board. Enum
    // values are stored as numbers, here from location 1, the stock, to location 0, the board, so
    // renumbering an enum would break saved histories.
    EXPECT_EQ(text.rfind(R"({"CompletedMoves":[{"_moveType":0,"_cardIds":[54,55,56,57,58,59,60,61,62,63],)"
                         R"("_fromLocation":1,"_toLocation":0,"_fromColumnId":0,"_toColumnId":0,"_fromIndex":0,)"
                         R"("_shouldOpenCard":false,"_shouldCloseOnUndo":false},)",
                         0),
              0u);
    EXPECT_NE(text.find(R"("TotalUndosUsed":0,"TotalHintsUsed":2,"TotalWandsUsed":0,"TotalWildCardsUsed":0})"),
              std::string::npos);
    const auto restored = MovesDataSerializer::FromText(text);
    ASSERT_TRUE(restored);
    EXPECT_EQ(MovesDataSerializer::ToText(*restored), text);
    // A number where the list of moves belongs must yield no value at all, not an empty history.
    EXPECT_FALSE(MovesDataSerializer::FromText(R"({"CompletedMoves":7})"));
}

}  // namespace
}  // namespace tenfold::test
