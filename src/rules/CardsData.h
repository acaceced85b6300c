#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/JsonRecord.h"
#include "framework/Variable.h"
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

void from_json(const Json& json, ColumnData& column);
void from_json(const Json& json, CardsData& data);

// Written directly as text, read through the JSON reader.
struct CardsDataSerializer {
    static std::string ToText(const CardsData& data);
    static std::optional<CardsData> FromText(std::string_view text) { return JsonSerializer<CardsData>::FromText(text); }
};

using CardsDataVariable = Variable<CardsData, CardsDataSerializer>;

}  // namespace tenfold
