/*
 * Decides whether a stored layout can be used as it is, needs its piles rebuilt, or is unusable.
 * Check runs three stages and returns the first damage found: the cards themselves, the places
 * they name, then the agreement of piles and cards. The order matters, as each stage leans on the
 * one before. PlacesDamage follows card pointers that CardsDamage has found present, and
 * PilesAgree assigns cards to columns that PlacesDamage has found to exist.
 */
#include "rules/SavedLayoutCheck.h"

#include <algorithm>
#include <set>
#include <utility>

namespace tenfold {
namespace {

LayoutDamage Unusable(std::string what) {
    return {LayoutDamage::Kind::Unusable, std::move(what)};
}

const char* PileName(CardLocation location) {
    switch (location) {
        case CardLocation::Board:
            return "column";
        case CardLocation::Stock:
            return "stock pile";
        case CardLocation::Foundation:
            return "foundation";
    }
    return "pile";
}

int PileCount(const BoardSettings& settings, CardLocation location) {
    switch (location) {
        case CardLocation::Board:
            return settings.CountOfColumnsOnBoard;
        case CardLocation::Stock:
            return settings.CountOfColumnsInStock();
        case CardLocation::Foundation:
            return settings.CountOfColumnsInFoundation;
    }
    return 0;
}

const std::vector<ColumnData>& Piles(const CardsData& data, CardLocation location) {
    switch (location) {
        case CardLocation::Stock:
            return data.StockColumnsData;
        case CardLocation::Foundation:
            return data.FoundationColumnsData;
        case CardLocation::Board:
            break;
    }
    return data.BoardColumnsData;
}

// A multiset, since a deck may hold the same value and suit more than once. Two lists match when
// each face occurs equally often, in whatever order. The pointers are followed unchecked, so no
// card may be null.
std::multiset<std::pair<int, int>> Faces(const std::vector<CardPtr>& cards) {
    std::multiset<std::pair<int, int>> faces;
    for (const auto& card : cards) {
        faces.emplace(card->ValueNumber(), static_cast<int>(card->Suit()));
    }
    return faces;
}

std::optional<LayoutDamage> CardsDamage(const CardsData& data, const std::vector<CardPtr>& deck) {
    const int total = static_cast<int>(deck.size());
    if (static_cast<int>(data.AvailableCards.size()) != total) {
        return Unusable(std::to_string(data.AvailableCards.size()) + " cards where the game has " +
                        std::to_string(total));
    }
    std::set<int> ids;
    for (const auto& card : data.AvailableCards) {
        if (!card) {
            return Unusable("a card is missing its record");
        }
        // The range is that of a full suit even for a short deck; values a short deck lacks are
        // caught by the comparison of faces below.
        if (card->ValueNumber() < 1 || card->ValueNumber() > 13) {
            return Unusable("card " + std::to_string(card->ID()) + " has the value " +
                            std::to_string(card->ValueNumber()));
        }
        // Compared as a number, because an enum can hold a value that none of its names has.
        if (static_cast<int>(card->Suit()) < 0 || static_cast<int>(card->Suit()) > 3) {
            return Unusable("card " + std::to_string(card->ID()) + " has the suit " +
                            std::to_string(static_cast<int>(card->Suit())));
        }
        if (card->ID() < 0 || card->ID() >= total) {
            return Unusable("a card has the id " + std::to_string(card->ID()) + ", outside 0 to " +
                            std::to_string(total - 1));
        }
        // As the count already equals the total, ids in range and without repeats use each number
        // once: 104 cards carry exactly 0 to 103.
        if (!ids.insert(card->ID()).second) {
            return Unusable("two cards have the id " + std::to_string(card->ID()));
        }
    }
    // Comes after the checks of single cards so that those can name the card at fault. What is
    // left to catch here is a wrong mix, such as a second Ace in place of a Two.
    if (Faces(data.AvailableCards) != Faces(deck)) {
        return Unusable("the cards are not the deck of this game's number of suits");
    }
    return std::nullopt;
}

std::optional<LayoutDamage> PlacesDamage(const CardsData& data, const BoardSettings& settings) {
    // The pile counts must match the settings first; the column check below then also proves that
    // the pile is there in the stored data.
    for (CardLocation location : {CardLocation::Board, CardLocation::Stock, CardLocation::Foundation}) {
        if (static_cast<int>(Piles(data, location).size()) != PileCount(settings, location)) {
            return Unusable(std::string("the layout has ") + std::to_string(Piles(data, location).size()) + " " +
                            PileName(location) + "s where the game has " +
                            std::to_string(PileCount(settings, location)));
        }
    }
    for (const auto& card : data.AvailableCards) {
        const int location = static_cast<int>(card->Location());
        // Must come before the column check: PileCount gives 0 for an unknown location, so the
        // column would be blamed instead.
        if (location < 0 || location > 2) {
            return Unusable("card " + std::to_string(card->ID()) + " lies in no known place (" +
                            std::to_string(location) + ")");
        }
        if (card->Column() < 0 || card->Column() >= PileCount(settings, card->Location())) {
            return Unusable("card " + std::to_string(card->ID()) + " names " + PileName(card->Location()) + " " +
                            std::to_string(card->Column()) + ", which does not exist");
        }
    }
    return std::nullopt;
}

std::vector<int> SortedIds(const std::vector<CardPtr>& cards) {
    std::vector<int> ids;
    for (const auto& card : cards) {
        // A missing card becomes -1, an id that no checked card has, so a gap in a stored pile
        // shows up as a difference. Sorting then removes the order: 7, 3 and a gap become -1, 3,
        // 7.
        ids.push_back(card ? card->ID() : -1);
    }
    std::sort(ids.begin(), ids.end());
    return ids;
}

// Whether each stored pile holds the cards that name it. Their order is the cards' indices, which the rebuild
// follows anyway: stored foundations keep another order, and that is no damage.
bool PilesAgree(const CardsData& data) {
    CardsData rebuilt;
    rebuilt.AvailableCards = data.AvailableCards;
    // The rebuilt piles need the stored sizes before AssignCards runs, so that both sides can be
    // compared index by index.
    rebuilt.BoardColumnsData.resize(data.BoardColumnsData.size());
    rebuilt.StockColumnsData.resize(data.StockColumnsData.size());
    rebuilt.FoundationColumnsData.resize(data.FoundationColumnsData.size());
    rebuilt.AssignCards();
    for (CardLocation location : {CardLocation::Board, CardLocation::Stock, CardLocation::Foundation}) {
        const auto& stored = Piles(data, location);
        const auto& expected = Piles(rebuilt, location);
        for (std::size_t pile = 0; pile < stored.size(); ++pile) {
            // A card stored twice, in the wrong pile or in none makes at least one pair of lists
            // differ.
            if (SortedIds(stored[pile].Cards) != SortedIds(expected[pile].Cards)) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

LayoutDamage SavedLayoutCheck::Check(const CardsData& data, const BoardSettings& settings,
                                     const std::vector<CardPtr>& deck) {
    if (auto damage = CardsDamage(data, deck)) {
        return *damage;
    }
    if (auto damage = PlacesDamage(data, settings)) {
        return *damage;
    }
    if (!PilesAgree(data)) {
        return {LayoutDamage::Kind::PilesDisagree, "the piles disagree with the cards"};
    }
    return {};
}

}  // namespace tenfold
