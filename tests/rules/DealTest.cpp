/*
 * Fixes how a seed becomes a table, from the raw random numbers through the shuffle to the dealt
 * columns and stock. The stages are tested apart, so a failure in the generator can be told from
 * one in the shuffle or the layout. The deal tests then cover where the seed comes from, the short
 * deck of a quick game and dealing the same cards again. InitializeCards is steered by two flags:
 * the first asks for a new shuffle, the second for a restore of stored piles.
 */
#include <string>

#include "RulesFixture.h"
#include "rules/QuillonListExtensions.h"
#include "rules/SubtractiveGenerator.h"

namespace tenfold::test {
namespace {

// One pinned deck. The seeds include zero, a negative one and both ends of the int range. For the
// same seed the values come in the same order in each mode and only the suits differ: seed 0
// starts 2s 5s 3s with one suit and 2d 5s 3d with four.
struct GoldenDeal {
    int seed;
    int suits;
    const char* order;  // value and suit of every card in the shuffled deck, id order
};

// Computed once and pinned: stored and shared seeds must deal the same cards in every version.
const GoldenDeal kGoldenDeals[] = {
        {0, 1, "2s5s3sKs4s9sTs6sTs7s9sKs4sJs7sAs8s9s7sKs6s2sQs2sQs5s3sJsQs6s5s5s7sAs4s6s2sJs2sJs9s7s6sQs4sJs4sAsAs7sKs8sKs2s5s9sTsQsJs3s8s4sKs4s6sTs7sTsAsTs8s5sQsAsQs6sJsTs3sAsKs8s9sJs9s3s8s3s7s8s8sTsAs6sKs4sQs5s2s2s5s3s3s9s"},
        {1, 1, "Js5sQs2s8s5sJs8s9sQs3sTs2sAs8sKsTsKs7s3s7s4sTs8s9sQs7s2sAs6s3sKs9s4s9s2sJs7s7sAsJsKsJsKs3s6sJs7sTsTsAs6sAsJs6sKsKs8sJs5s5s7s9s4s3sQs8s2s2sAs6s6s2s6s7s5s3s3s4sAsQsTs4s9s4s5s4sQsQs5sKs9sQs4sAsTs3s8sTs8s2s5s6s9s"},
        {42, 1, "Ts5sTs9sTs8sKs6sTs3s5s4sJs7s8s6sTs9s9s3sKs6sAsAsJs7s4s6s3sKsAs2s5s8s2s7s2s2sAs8s7sQs5s2sKs8sJsJs2s6s3sQs8sQs9sKsJs9sTs2sAs9s7s4s3sAsQs5s4s3s5sQs7sJs6s8s7sTsAs4s3s8sKs4s9sAsQs6s2s7s6sQs9s5s3s4s5sTsKs4sQsJsJsKs"},
        {2147483647, 1, "2s5s3sKs4s9sTs6sTs7s9sKs4sJs7sAs8s9s7sKs6s2sQs2sQs5s3sJsQs6s5s5s7sAs4s6s2sJs2sJs9s7s6sQs4sJs4sAsAs7sKs8sKs2s5s9sTsQsJs3s8s4sKs4s6sTs7sTsAsTs8s5sQsAsQs6sJsTs3sAsKs8s9sJs9s3s8s3s7s8s8sTsAs6sKs4sQs5s2s2s5s3s3s9s"},
        {-2147483648, 1, "2s5s3sKs4s9sTs6sTs7s9sKs4sJs7sAs8s9s7sKs6s2sQs2sQs5s3sJsQs6s5s5s7sAs4s6s2sJs2sJs9s7s6sQs4sJs4sAsAs7sKs8sKs2s5s9sTsQsJs3s8s4sKs4s6sTs7sTsAsTs8s5sQsAsQs6sJsTs3sAsKs8s9sJs9s3s8s3s7s8s8sTsAs6sKs4sQs5s2s2s5s3s3s9s"},
        {-7, 1, "Ks8s9s4s3s4sAsAs6s5s9sTs5sTs2s5s6s8sKsTs7s5s9s5s3s8sKsJsJsQsQs7sQs9s4sJsJs3s8sAsQsAsJs4s2sTsKsTs2sKs2s8s3s4sQsJs5sKs3s6sQs9sJs7s6sQs9s6sAs8sAs8s7s4s6s8s3s4sTs3s9s7s9s5s7s2s2sQs3sAs7s6sTs2sJs7s5s2sTs4sAs6sKsKs"},
        {0, 2, "2h5s3hKh4h9sTh6sTs7s9sKs4sJs7sAs8h9h7hKh6h2hQh2sQh5s3hJhQs6s5s5h7sAh4h6h2hJh2hJh9h7h6sQs4hJs4sAhAh7sKs8sKs2s5s9hTsQhJs3s8h4hKh4s6hTh7hThAsTs8h5hQhAsQs6hJhTs3sAhKs8s9sJs9h3h8s3s7h8s8hThAs6sKh4sQs5h2s2s5h3s3h9s"},
        {1, 2, "Jh5hQh2s8h5hJs8h9sQs3hTs2sAh8sKhThKs7h3s7h4hTh8h9hQh7s2hAs6s3sKs9h4h9h2sJh7s7hAsJsKhJsKh3h6hJh7sTsTsAh6sAsJh6hKsKh8hJs5s5h7s9s4s3hQs8s2h2hAs6h6s2s6s7h5s3h3s4hAhQhTh4s9s4s5h4sQhQs5sKs9hQs4hAhTs3s8sTh8s2h5s6h9s"},
        {42, 2, "Ts5hTh9sTh8hKs6hTh3h5h4sJh7h8s6sTh9s9s3sKs6hAsAhJh7s4s6s3hKhAs2s5s8s2s7s2h2hAh8h7sQs5s2hKh8sJsJh2s6h3sQh8hQs9sKhJs9hTs2sAh9h7h4h3sAhQs5s4h3h5hQs7sJs6s8h7hTsAs4s3h8sKs4h9hAsQh6s2h7h6hQh9h5h3s4s5sTsKh4hQhJsJhKs"},
        {2147483647, 2, "2h5s3hKh4h9sTh6sTs7s9sKs4sJs7sAs8h9h7hKh6h2hQh2sQh5s3hJhQs6s5s5h7sAh4h6h2hJh2hJh9h7h6sQs4hJs4sAhAh7sKs8sKs2s5s9hTsQhJs3s8h4hKh4s6hTh7hThAsTs8h5hQhAsQs6hJhTs3sAhKs8s9sJs9h3h8s3s7h8s8hThAs6sKh4sQs5h2s2s5h3s3h9s"},
        {-2147483648, 2, "2h5s3hKh4h9sTh6sTs7s9sKs4sJs7sAs8h9h7hKh6h2hQh2sQh5s3hJhQs6s5s5h7sAh4h6h2hJh2hJh9h7h6sQs4hJs4sAhAh7sKs8sKs2s5s9hTsQhJs3s8h4hKh4s6hTh7hThAsTs8h5hQhAsQs6hJhTs3sAhKs8s9sJs9h3h8s3s7h8s8hThAs6sKh4sQs5h2s2s5h3s3h9s"},
        {-7, 2, "Kh8h9s4h3h4hAsAh6h5h9sTh5sTh2h5s6s8hKsTs7h5h9h5h3s8hKsJsJhQhQs7sQh9h4hJsJh3h8hAsQsAsJh4s2hThKhTs2sKh2s8s3h4sQsJs5sKs3h6hQs9sJs7s6sQh9h6hAs8sAh8s7s4h6s8s3s4sTs3s9h7h9s5s7s2s2hQh3sAh7h6sTs2sJh7h5h2hTh4sAh6hKsKh"},
        {0, 3, "2h5h3hKs4c9sTs6cTs7s9cKc4sJs7sAh8c9c7hKh6s2hQh2cQs5s3sJsQs6s5s5c7cAh4h6h2sJc2cJh9h7c6sQh4hJc4hAsAc7hKh8hKs2h5c9sTsQcJh3c8s4sKc4s6hTc7sThAsTh8h5sQhAcQs6cJhTc3hAhKs8s9hJs9h3c8c3s7h8s8hThAs6hKh4cQc5h2s2s5h3s3h9s"},
        {1, 3, "Jh5hQc2c8c5cJc8h9sQh3cTs2sAh8sKsThKh7h3s7s4hTh8h9hQh7s2sAs6s3sKc9s4s9h2hJh7h7hAsJhKhJsKc3h6sJc7sThTcAc6hAcJs6hKsKh8sJs5s5h7c9c4s3hQs8h2h2hAh6c6s2s6c7c5s3s3c4hAsQsTc4c9s4s5s4hQhQc5hKs9cQs4cAhTs3h8sTs8c2c5c6h9h"},
        {42, 3, "Th5cTh9hTs8cKs6sTh3h5h4cJc7c8s6hTc9s9c3sKs6hAcAhJh7h4h6c3cKcAh2s5s8h2c7s2s2hAc8h7cQh5c2cKs8sJsJs2s6h3hQs8hQs9sKhJc9sTs2hAh9h7h4h3sAsQc5s4h3s5sQs7sJh6s8s7sTsAs4s3h8cKh4s9hAsQh6s2h7h6cQh9c5h3c4s5hTcKh4cQcJsJhKc"},
        {2147483647, 3, "2h5h3hKs4c9sTs6cTs7s9cKc4sJs7sAh8c9c7hKh6s2hQh2cQs5s3sJsQs6s5s5c7cAh4h6h2sJc2cJh9h7c6sQh4hJc4hAsAc7hKh8hKs2h5c9sTsQcJh3c8s4sKc4s6hTc7sThAsTh8h5sQhAcQs6cJhTc3hAhKs8s9hJs9h3c8c3s7h8s8hThAs6hKh4cQc5h2s2s5h3s3h9s"},
        {-2147483648, 3, "2h5h3hKs4c9sTs6cTs7s9cKc4sJs7sAh8c9c7hKh6s2hQh2cQs5s3sJsQs6s5s5c7cAh4h6h2sJc2cJh9h7c6sQh4hJc4hAsAc7hKh8hKs2h5c9sTsQcJh3c8s4sKc4s6hTc7sThAsTh8h5sQhAcQs6cJhTc3hAhKs8s9hJs9h3c8c3s7h8s8hThAs6hKh4cQc5h2s2s5h3s3h9s"},
        {-7, 3, "Kh8c9h4s3s4hAsAs6s5s9sTs5cTc2c5s6c8hKhTc7h5c9h5h3s8hKsJcJhQcQs7cQh9s4hJsJs3h8sAhQcAsJh4s2hThKcTh2hKs2c8s3h4hQhJh5sKs3c6hQs9sJs7s6hQs9h6hAc8cAc8s7h4c6s8h3h4sTs3s9c7h9c5h7s2s2hQh3cAh7s6sTs2sJc7c5h2sTh4cAh6cKcKh"},
        {0, 4, "2d5s3dKd4h9sTd6cTc7s9cKc4cJs7cAs8h9h7hKh6d2hQd2cQd5s3dJdQc6c5c5h7cAd4d6d2dJh2hJh9d7h6sQs4hJc4sAdAh7sKs8sKc2s5c9dTsQhJs3c8d4dKh4s6hTh7dThAsTs8h5dQhAcQs6hJdTc3sAhKs8s9sJc9h3h8c3s7d8c8dTdAc6sKd4cQc5d2s2c5h3c3h9c"},
        {1, 4, "Jd5hQh2c8h5hJc8h9sQs3hTs2sAh8cKdTdKs7d3c7d4hTh8d9dQd7s2dAs6s3sKc9d4d9h2sJh7s7hAcJsKdJcKh3d6dJh7cTsTcAh6sAcJd6dKcKh8dJs5c5d7c9c4c3hQs8s2h2dAs6h6c2c6c7h5s3d3c4dAdQdTh4c9c4s5d4sQhQc5sKs9hQc4hAdTc3s8sTd8c2h5c6h9s"},
        {42, 4, "Ts5hTh9sTd8hKs6dTd3h5h4cJh7h8s6sTh9s9c3cKc6dAcAhJd7s4s6c3hKhAs2s5s8s2c7s2d2dAh8d7cQs5c2hKd8cJcJd2c6h3sQd8hQs9cKdJc9dTs2sAd9d7d4d3sAdQc5c4h3d5dQc7cJs6c8d7dTcAs4c3d8cKs4d9hAcQd6s2h7h6hQh9h5d3c4s5sTcKh4hQhJsJhKc"},
        {2147483647, 4, "2d5s3dKd4h9sTd6cTc7s9cKc4cJs7cAs8h9h7hKh6d2hQd2cQd5s3dJdQc6c5c5h7cAd4d6d2dJh2hJh9d7h6sQs4hJc4sAdAh7sKs8sKc2s5c9dTsQhJs3c8d4dKh4s6hTh7dThAsTs8h5dQhAcQs6hJdTc3sAhKs8s9sJc9h3h8c3s7d8c8dTdAc6sKd4cQc5d2s2c5h3c3h9c"},
        {-2147483648, 4, "2d5s3dKd4h9sTd6cTc7s9cKc4cJs7cAs8h9h7hKh6d2hQd2cQd5s3dJdQc6c5c5h7cAd4d6d2dJh2hJh9d7h6sQs4hJc4sAdAh7sKs8sKc2s5c9dTsQhJs3c8d4dKh4s6hTh7dThAsTs8h5dQhAcQs6hJdTc3sAhKs8s9sJc9h3h8c3s7d8c8dTdAc6sKd4cQc5d2s2c5h3c3h9c"},
        {-7, 4, "Kd8h9s4d3d4hAcAd6d5d9sTd5cTh2h5s6c8dKsTc7h5h9h5h3c8hKsJcJdQhQc7cQh9d4dJsJd3h8dAsQcAsJh4s2dTdKhTs2sKd2c8c3d4sQsJs5cKc3h6dQs9cJc7c6sQd9d6hAc8cAh8s7s4h6c8s3s4cTs3s9h7d9c5s7s2s2hQd3cAh7d6sTc2cJh7h5d2dTh4cAd6hKcKh"},
};

// Writes the deck in the form of the pinned strings, two characters per card. Ten is written as T
// to keep that width, so a full deck gives 208 characters.
std::string DeckText(const CardsManager& cards) {
    static const std::string values = "A23456789TJQK";
    // Indexed by the number of the suit, so the letters must stay in the order of the enum: 0 is
    // spades, 3 is diamonds.
    static const std::string suits = "shcd";
    std::string text;
    for (const auto& card : cards.AvailableCards()) {
        // Card numbers start at 1 for the ace, hence the step down to a string index; a king, 13,
        // reads position 12.
        text += values[static_cast<std::size_t>(card->ValueNumber() - 1)];
        text += suits[static_cast<std::size_t>(card->Suit())];
    }
    return text;
}

// Checks the generator by itself. If these numbers change, the pinned decks below change with
// them, and the cause lies here and not in the shuffle.
TEST(SubtractiveGeneratorTest, DrawsTheKnownSequence) {
    SubtractiveGenerator zero(0);
    EXPECT_EQ(zero.Next(), 1559595546);
    EXPECT_EQ(zero.Next(), 1755192844);
    EXPECT_EQ(zero.Next(), 1649316166);
    SubtractiveGenerator answer(42);
    EXPECT_EQ(answer.Next(), 1434747710);
}

TEST(ShuffleBySeedTest, TiesKeepTheirOrderAndTheSeedSignIsIgnored) {
    const std::vector<int> items = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    EXPECT_EQ(QuillonListExtensions::ShuffleBySeed(items, -7), QuillonListExtensions::ShuffleBySeed(items, 7));
    // The lowest int has no positive counterpart, so it is treated as the highest one. It is
    // written as a subtraction because 2147483648 does not fit in an int.
    EXPECT_EQ(QuillonListExtensions::ShuffleBySeed(items, -2147483647 - 1),
              QuillonListExtensions::ShuffleBySeed(items, 2147483647));
    // Guards against a shuffle that hands the list back untouched, which the comparisons above
    // would accept.
    EXPECT_NE(QuillonListExtensions::ShuffleBySeed(items, 1), items);
}

class DealTest : public RulesFixture {};

TEST_F(DealTest, SeedsGiveThePinnedCardOrders) {
    for (const auto& golden : kGoldenDeals) {
        // The stored mode numbers equal the number of suits, so the cast gives the mode directly.
        Deal(golden.seed, static_cast<GameModes>(golden.suits));
        EXPECT_EQ(DeckText(cardsManager), golden.order) << "seed " << golden.seed << ", " << golden.suits << " suits";
        // The seed is kept as given, sign included, although -7 and 7 shuffle alike.
        EXPECT_EQ(seedVariable.Value(), golden.seed);
    }
}

TEST_F(DealTest, DeckHasEightRunsOfTheModesSuits) {
    // Row 0 is a filler so that the mode number can be the index. Eight runs do not divide evenly
    // by three suits: spades and hearts get three runs each, 39 cards, and clubs two, 26 cards.
    const int expectedPerSuit[5][4] = {{}, {104, 0, 0, 0}, {52, 52, 0, 0}, {39, 39, 26, 0}, {26, 26, 26, 26}};
    for (int mode = 1; mode <= 4; ++mode) {
        const auto deck = cardsManager.All(static_cast<GameModes>(mode), 13);
        ASSERT_EQ(deck.size(), 104u);
        int perSuit[4] = {};
        for (const auto& card : deck) {
            ++perSuit[static_cast<int>(card->Suit())];
        }
        for (int suit = 0; suit < 4; ++suit) {
            EXPECT_EQ(perSuit[suit], expectedPerSuit[mode][suit]) << "mode " << mode << " suit " << suit;
        }
    }
}

// Cards are dealt row by row in id order, so a card's place follows from its id alone. Id 47 lands
// in column 7 at index 4.
TEST_F(DealTest, LaysOutTheTableauAndTheStock) {
    seedSource.seed = 42;
    gameModeVariable.SetValue(GameModes::FourSuits);
    cardsManager.InitializeCards(true, false);
    for (int column = 0; column < 10; ++column) {
        // Four columns of six and six of five make the 54 cards on the board.
        EXPECT_EQ(cardsManager.GetCountOfCardsInColumn(column), column < 4 ? 6 : 5);
    }
    for (const auto& card : cardsManager.AvailableCards()) {
        const int id = card->ID();
        if (id < 54) {
            EXPECT_TRUE(card->IsOnBoard());
            EXPECT_EQ(card->Column(), id % 10);
            EXPECT_EQ(card->Index(), id / 10);
            // Ids 44 to 53 are the last ten dealt, one at the end of each column: 44 closes column
            // 4 and 53 closes column 3. They alone lie face up.
            EXPECT_EQ(card->IsOpened(), id >= 44);
            EXPECT_EQ(card->IsInteractable(), id >= 44);
            EXPECT_EQ(card->CanBeUncovered(), id < 44);
        } else {
            EXPECT_TRUE(card->IsInStock());
            // The stock is filled pile by pile, not across the piles: id 75 is 21 past the start,
            // so it lies in pile 2 at index 1.
            EXPECT_EQ(card->Column(), (id - 54) / 10);
            EXPECT_EQ(card->Index(), (id - 54) % 10);
            EXPECT_FALSE(card->IsOpened());
        }
    }
    // Piles are dealt from number 0 upwards, so the first deal starts with id 54.
    EXPECT_EQ(cardsManager.GetNextStockPileIndex(), 0);
    EXPECT_EQ(cardsManager.GetNextStackCardsInStock().front()->ID(), 54);
    // A fresh deal must pass the check, otherwise the repair would be triggered on sound data.
    EXPECT_FALSE(cardsManager.CheckDataCorrupted(false));
}

TEST_F(DealTest, DailyChallengeAndJourneySeedsComeFirst) {
    // The ordinary source offers 5 throughout, so a deal that ignored the special seeds would show
    // it.
    seedSource.seed = 5;
    dailyChallenge.active = true;
    dailyChallenge.seed = 20261222;
    cardsManager.InitializeCards(true, false);
    EXPECT_EQ(seedVariable.Value(), 20261222);
    // Turned off before the journey is tried; which of the two would win if both were on is not
    // covered.
    dailyChallenge.active = false;
    session.journey = true;
    journey.seed = 77;
    cardsManager.InitializeCards(true, false);
    EXPECT_EQ(seedVariable.Value(), 77);
}

TEST_F(DealTest, QuickGameDealsAShortDeckWithoutStock) {
    journey.quickGame = true;
    // The goal value becomes the length of a run: eight runs of six make 48 cards.
    journey.subGoalValue = 6;
    cardsManager.InitializeCards(true, false);
    EXPECT_EQ(cardsManager.TotalCardsCount(), 48);
    // 48 cards are fewer than the 54 a full board takes, so none remain for the stock.
    EXPECT_EQ(cardsManager.Settings().CountOfColumnsInStock(), 0);
    EXPECT_FALSE(cardsManager.HasCardsInStock());
    // The check has to measure against the short deck; expecting 104 cards would report this one
    // as damaged.
    EXPECT_FALSE(cardsManager.CheckDataCorrupted(false));
}

TEST_F(DealTest, RetryDealsTheSameCardsAgain) {
    Deal(9, GameModes::TwoSuits);
    const std::string dealt = Snapshot();
    movesManager.UseCardsFromStock();
    // Makes sure the board has really changed, or the comparison at the end would prove nothing.
    ASSERT_NE(Snapshot(), dealt);
    movesManager.Reset();
    // With both flags false the deck keeps its order and is laid out from the start again, with
    // neither a shuffle nor a restore of the stored piles.
    cardsManager.InitializeCards(false, false);
    cardsManager.ReloadAllColumns();
    EXPECT_EQ(Snapshot(), dealt);
}

}  // namespace
}  // namespace tenfold::test
