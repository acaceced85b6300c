/*
 * Carries out two power-ups for the move manager. The wand picks one uncompleted card of each
 * value from the highest down to the Ace, all of one suit, and DoCompleteCard turns each pick into
 * a move to the foundation. Wild cards run in two stages: UseWildCards selects up to a configured
 * number of cards, each keyed by a column that accepts it, stores the map in wildCardsMovesData
 * and asks for the selection popup. ShowWildCard and PlaceWildCard then work on that stored map,
 * one column at a time.
 */
#include <algorithm>
#include <numeric>

#include "engine/Log.h"
#include "rules/MovesManager.h"

namespace tenfold {
namespace {

template <class T>
void Shuffle(std::vector<T>& items, RandomSource& random) {
    // Walks from the back and swaps each element with one at or before it, itself included. It
    // relies on Range leaving out its upper bound: with three items the first draw must be 0, 1 or
    // 2.
    for (int i = static_cast<int>(items.size()) - 1; i > 0; --i) {
        std::swap(items[static_cast<std::size_t>(i)], items[static_cast<std::size_t>(random.Range(0, i + 1))]);
    }
}

}  // namespace

void MovesManager::UseMagicWand(const std::function<void()>& onWillBeUsed) {
    auto& cards = _refs.cardsManager;
    // Every refusal comes before the counter and the callback, so a wand that cannot run is not
    // counted as used.
    if (ShouldWaitStockCardsAnimation() || cards.CheckDataCorrupted(true) || !cards.HasUncompletedCards()) {
        return;
    }
    _refs.movesDataVariable.Edit().TotalWandsUsed += 1;
    if (onWillBeUsed) {
        onWillBeUsed();
    }
    auto boardCards = cards.GetCardsOnBoard();
    auto stockCards = cards.GetCardsInStock();
    Shuffle(boardCards, _refs.random);
    Shuffle(stockCards, _refs.random);
    // A short deck's runs start at its highest value rather than at a King.
    const int highest = BoardSettings().CountOfCardsInFoundation;
    // The index of the next free pile, read before the loop starts sending cards there: 26 cards
    // with 13 to a run give pile 2.
    const int foundation = cards.GetCountOfCardsInFoundation() / highest;
    CardSuit suit = CardSuit::Spade;
    for (int value = highest; value >= 1; --value) {
        const bool stockFirst = _refs.random.Range(0.0f, 1.0f) > 0.5f;
        // The highest value accepts any suit, and the card found for it fixes the suit of the
        // rest. The capture is by reference so later rounds see that suit; the initial Spade never
        // decides a match.
        auto matches = [value, highest, &suit](const Card* card) {
            return !card->IsCompleted() && card->ValueNumber() == value && (value == highest || card->Suit() == suit);
        };
        // The draw only sets which group is searched first for this value; the other one is the
        // fallback.
        const auto& first = stockFirst ? stockCards : boardCards;
        const auto& second = stockFirst ? boardCards : stockCards;
        auto found = std::find_if(first.begin(), first.end(), matches);
        Card* card = found != first.end() ? *found : nullptr;
        if (card == nullptr) {
            auto other = std::find_if(second.begin(), second.end(), matches);
            card = other != second.end() ? *other : nullptr;
        }
        if (card == nullptr) {
            Log::Error("MovesManager", "the wand found no card of value " + std::to_string(value) + "; it stops");
            break;
        }
        if (value == highest) {
            suit = card->Suit();
        }
        DoCompleteCard(*card);
    }
    _refs.onSeriesPlacedEvent.Invoke(foundation, true);
}

void MovesManager::DoCompleteCard(Card& card) {
    auto& cards = _refs.cardsManager;
    cards.CheckDataCorrupted(true);
    bool shouldOpenCard = false;
    if (card.IsOnBoard()) {
        const auto& column = cards.GetCardsInColumn(card.Column());
        const int index = card.Index();
        const int size = static_cast<int>(column.size());
        // The card above is to be opened only if it is face down and the leaving card was the last
        // one or had an open card below it. In a column of five, taking index 3 opens a closed
        // index 2 if index 4 is open; if index 4 is closed, index 2 stays closed too.
        const bool aboveFaceDown = index > 0 && index <= size && !column[static_cast<std::size_t>(index - 1)]->IsOpened();
        const bool lastOrBelowFaceUp = index + 1 >= size || column[static_cast<std::size_t>(index + 1)]->IsOpened();
        shouldOpenCard = aboveFaceDown && lastOrBelowFaceUp;
    }
    // Integer division keeps a run together: with 13 to a run, counts from 26 to 38 all give pile
    // 2. The lower bound of 1 prevents a division by zero.
    const int foundation = cards.GetCountOfCardsInFoundation() / std::max(1, BoardSettings().CountOfCardsInFoundation);
    Move move(MoveType::MagicWand, {card.ID()}, card.Location(), CardLocation::Foundation, card.Column(), foundation,
              card.Index(), shouldOpenCard);
    move.SetShouldCloseOnUndo(!card.IsOpened());
    DoMove(std::move(move), false);
}

// Goes through the candidates in their given order and books each for the first column, in random
// order, that is still unbooked and accepts it. Earlier bookings are kept, and the result is the
// total in the map, not the number added, so passes can be chained until the amount is reached.
int MovesManager::PlaceWildCards(std::vector<Card*> candidates, std::map<int, CardPtr>& chosen, int amount) {
    auto& cards = _refs.cardsManager;
    std::vector<int> columns(static_cast<std::size_t>(cards.CountOfBoardColumns()));
    std::iota(columns.begin(), columns.end(), 0);
    Shuffle(columns, _refs.random);
    for (Card* candidate : candidates) {
        if (static_cast<int>(chosen.size()) >= amount) {
            break;
        }
        for (int column : columns) {
            if (!chosen.contains(column) && cards.CanMoveCardToColumn(*candidate, column, true)) {
                // Relies on a card's ID being its position in AvailableCards, which turns the raw
                // pointer into the CardPtr the map holds.
                chosen[column] = cards.AvailableCards()[static_cast<std::size_t>(candidate->ID())];
                break;
            }
        }
    }
    return static_cast<int>(chosen.size());
}

void MovesManager::UseWildCards(const std::function<void()>& onWillBeUsed) {
    auto& cards = _refs.cardsManager;
    if (ShouldWaitStockCardsAnimation() || cards.CheckDataCorrupted(true)) {
        return;
    }
    const int amount = _refs.wildCardsAmountConfig.Value();
    std::map<int, CardPtr> chosen;
    auto hidden = cards.GetCardsInStock();
    for (Card* card : cards.GetCardsOnBoard()) {
        if (!card->IsOpened()) {
            hidden.push_back(card);
        }
    }
    Shuffle(hidden, _refs.random);
    // Passes run in order of preference, each only while the map is short: hidden cards first,
    // then open cards that continue no sequence, then the remaining open ones.
    if (PlaceWildCards(std::move(hidden), chosen, amount) < amount) {
        auto board = cards.GetCardsOnBoard();
        Shuffle(board, _refs.random);
        std::vector<Card*> outOfSequence;
        std::vector<Card*> wellPlaced;
        for (Card* card : board) {
            // Closed cards had their turn in the first pass, and interactable ones are left out.
            if (!card->IsOpened() || card->IsInteractable()) {
                continue;
            }
            const auto& column = cards.GetCardsInColumn(card->Column());
            const auto index = static_cast<std::size_t>(card->Index());
            const Card* above = index > 0 && index <= column.size() ? column[index - 1].get() : nullptr;
            const Card* below = index + 1 < column.size() ? column[index + 1].get() : nullptr;
            // Only values are compared, not suits: a 7 is well placed if an open 8 lies above it
            // or a 6 below it.
            const bool looseAbove = above == nullptr || !above->IsOpened() || above->ValueNumber() != card->ValueNumber() + 1;
            const bool looseBelow = below == nullptr || below->ValueNumber() != card->ValueNumber() - 1;
            (looseAbove && looseBelow ? outOfSequence : wellPlaced).push_back(card);
        }
        if (PlaceWildCards(std::move(outOfSequence), chosen, amount) < amount) {
            PlaceWildCards(std::move(wellPlaced), chosen, amount);
        }
    }
    if (chosen.empty()) {
        return;
    }
    _refs.movesDataVariable.Edit().TotalWildCardsUsed += 1;
    _refs.movesDataVariable.ForceSerialize();
    if (onWillBeUsed) {
        onWillBeUsed();
    }
    // Stored before the popup is requested, because ShowWildCard and PlaceWildCard look the cards
    // up here.
    _refs.wildCardsMovesData.SetValue(std::move(chosen));
    _refs.popups.ShowWildCardsSelectionPopup();
}

// Changes nothing: it counts the columns that some card of the pool fits, and stops once the
// amount is reached. The pool must stay the same as in UseWildCards: stock, closed cards, and open
// cards that are not interactable.
bool MovesManager::CouldUseWildCards() const {
    auto& cards = _refs.cardsManager;
    auto pool = cards.GetCardsInStock();
    for (Card* card : cards.GetCardsOnBoard()) {
        if (!card->IsOpened() || !card->IsInteractable()) {
            pool.push_back(card);
        }
    }
    const int amount = _refs.wildCardsAmountConfig.Value();
    int booked = 0;
    for (int column = 0; column < cards.CountOfBoardColumns(); ++column) {
        const bool fits = std::any_of(pool.begin(), pool.end(), [&cards, column](const Card* card) {
            return cards.CanMoveCardToColumn(*card, column, true);
        });
        if (fits && ++booked >= amount) {
            return true;
        }
    }
    return booked >= amount;
}

bool MovesManager::ShowWildCard(int column) {
    const auto& chosen = _refs.wildCardsMovesData.Value();
    const auto entry = chosen.find(column);
    if (entry == chosen.end() || !entry->second) {
        return false;
    }
    entry->second->ForceOpen(true);
    return true;
}

bool MovesManager::PlaceWildCard(int column) {
    auto chosen = _refs.wildCardsMovesData.Value();
    const auto entry = chosen.find(column);
    if (entry == chosen.end() || !entry->second) {
        return false;
    }
    // Copied out first, since the erase invalidates the iterator. The shortened map is stored
    // before the move, so the column's entry is already gone when the move runs.
    const CardPtr card = entry->second;
    chosen.erase(entry);
    _refs.wildCardsMovesData.SetValue(std::move(chosen));
    card->ForceOpen(false);
    DoMoveToColumn(*card, column, MoveType::WildCards);
    return true;
}

}  // namespace tenfold
