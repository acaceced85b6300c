/*
 * Pins down the behaviour of a single card and the arithmetic of the board settings, without a
 * manager or a board. The card tests put lambdas into its event slots and count the calls, since
 * when a slot stays silent matters as much as when it fires. The settings tests change one count
 * at a time and read the derived ones, then check the stored text and its limits.
 */
#include <gtest/gtest.h>

#include "rules/BoardSettings.h"
#include "rules/Card.h"

namespace tenfold::test {
namespace {

struct Counts {
    int opened = 0;
    int interactable = 0;
    int location = 0;
};


// Forcing a card open overrides what it reports without changing its own state. The normal setter
// fires nothing while the override is on, and lifting the override shows a closed card again, also
// without an event.
TEST(CardTest, ForcedOpenHidesTheFaceChangeAndLeavesNoTrace) {
    Card card(CardValue::Seven, CardSuit::Heart);
    Counts counts;
    card.OnOpenedStateChanged = [&counts] { ++counts.opened; };
    card.OnInteractableStateChanged = [&counts] { ++counts.interactable; };
    card.ForceOpen(true);
    EXPECT_EQ(counts.opened, 1);
    EXPECT_EQ(counts.interactable, 1);
    EXPECT_TRUE(card.IsOpened() && card.Uncovered() && card.IsInteractable() && card.IsVisible());
    card.SetIsOpened(true);
    EXPECT_EQ(counts.opened, 1);
    card.ForceOpen(false);
    EXPECT_FALSE(card.IsOpened());
    EXPECT_EQ(counts.opened, 1);
}

TEST(CardTest, LocationKeepsThePreviousOneEvenWhenUnchanged) {
    Card card(CardValue::King, CardSuit::Spade);
    int changes = 0;
    card.OnLocationChanged = [&changes] { ++changes; };
    card.SetLocation(CardLocation::Stock);
    EXPECT_EQ(card.PreviousLocation(), CardLocation::Board);
    // Setting the same location again fires no event but still moves the previous location on,
    // from Board to Stock.
    card.SetLocation(CardLocation::Stock);
    EXPECT_EQ(card.PreviousLocation(), CardLocation::Stock);
    EXPECT_EQ(changes, 1);
}

TEST(CardTest, ClearedSlotsHearNothingAndCopiesOfACardCompareEqual) {
    Card card(CardValue::Two, CardSuit::Club);
    WorldVector seen;
    card.OnScaleChanged = [&seen](const WorldVector& scale) { seen = scale; };
    card.SetScale(WorldVector{1.5f, 1.5f, 1.5f});
    EXPECT_FLOAT_EQ(seen.x, 1.5f);
    card.ResetEvents();
    card.SetScale(WorldVector{2.0f, 2.0f, 2.0f});
    EXPECT_FLOAT_EQ(seen.x, 1.5f);
    // The card has been rescaled by now, so equality goes by value and suit and not by scale.
    EXPECT_EQ(card, Card(CardValue::Two, CardSuit::Club));
    EXPECT_FLOAT_EQ(Card::TopLeft.x, -0.75f);
    EXPECT_FLOAT_EQ(Card::BottomCenter.y, -1.125f);
}

TEST(BoardSettingsTest, StockPilesFollowTheDeckSize) {
    BoardSettings settings;
    EXPECT_EQ(settings.CountOfCardsTotal(), 104);
    // 54 cards are dealt and the last one in each of the ten columns lies open, which leaves 44.
    EXPECT_EQ(settings.InitialCountOfClosedCardsOnBoard(), 44);
    EXPECT_EQ(settings.MaxCardValue(), CardValue::King);
    // 104 cards less 54 on the board leaves 50, or five piles of ten.
    EXPECT_EQ(settings.CountOfColumnsInStock(), 5);
    settings.CountOfCardsInFoundation = 6;
    // Six per run gives 48 cards, six too few for the board; -0.6 of a pile rounds up to 0.
    EXPECT_EQ(settings.CountOfColumnsInStock(), 0);
    settings.CountOfCardsInFoundation = 7;
    // Seven per run gives 56 cards, and the two left over still need a pile.
    EXPECT_EQ(settings.CountOfColumnsInStock(), 1);
    settings.CountOfCardsInFoundation = 1;
    // Eight cards in all fall 46 short, and the result is not clamped at zero.
    EXPECT_LT(settings.CountOfColumnsInStock(), 0);
}

TEST(BoardSettingsTest, StoredCountsOutOfRangeAreRefused) {
    const std::string text = BoardSettingsSerializer::ToText(BoardSettings{});
    EXPECT_EQ(text,
              R"({"CountOfColumnsOnBoard":10,"CountOfColumnsInFoundation":8,"CountOfCardsInFoundation":13,)"
              R"("InitialCountOfCardsOnBoard":54,"CardScaleCoef":0.975,"MoveDuration":0.3,)"
              R"("MoveToFoundationDuration":0.1,"MoveToFoundationDelay":0.06,"HalfFlipDuration":0.05})");
    EXPECT_EQ(BoardSettingsSerializer::FromText(text), BoardSettings{});
    EXPECT_FALSE(BoardSettingsSerializer::FromText(R"({"CountOfColumnsOnBoard":0})"));
    // A run cannot be longer than ace to king, so 13 is the upper limit.
    EXPECT_FALSE(BoardSettingsSerializer::FromText(R"({"CountOfCardsInFoundation":14})"));
    // Leaving the other keys out is no reason to refuse the text.
    EXPECT_EQ(BoardSettingsSerializer::FromText(R"({"CountOfCardsInFoundation":7})")->CountOfCardsInFoundation, 7);
}

}  // namespace
}  // namespace tenfold::test
