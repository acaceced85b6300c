#pragma once

#include <vector>

#include "framework/JsonRecord.h"
#include "framework/RecordVariable.h"
#include "rules/ColumnData.h"

namespace tenfold {

// The layout of the game in play. Every card of AvailableCards lies in exactly one pile: the one its location and
// column name, at its index. The stored piles are copies of the cards; a restored layout rebuilds its piles from
// AvailableCards, which is the authority.
struct CardsData {
    std::vector<CardPtr> AvailableCards;
    std::vector<ColumnData> BoardColumnsData;
    std::vector<ColumnData> StockColumnsData;
    std::vector<ColumnData> FoundationColumnsData;

    // Empties every pile; the piles themselves stay.
    void ClearCards();
    // Puts every card into the pile its location and column name and sorts each pile by Index. A card naming a pile
    // that does not exist is left out, so the count check still sees the damage.
    void AssignCards();
    int CountOfCardsInPiles() const;
};

void to_json(Json& json, const ColumnData& column);
void from_json(const Json& json, ColumnData& column);
void to_json(Json& json, const CardsData& data);
void from_json(const Json& json, CardsData& data);

using CardsDataVariable = RecordVariable<CardsData>;

}  // namespace tenfold
