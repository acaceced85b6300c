/*
 * Fills, empties and counts the piles of a layout and converts the layout to text and back. The
 * text holds the cards once in AvailableCards and again inside their piles, and reading creates a
 * new object for each entry, so loaded piles do not share cards with AvailableCards. ClearCards
 * followed by AssignCards restores that sharing from the location, column and index each card
 * carries.
 */
#include "rules/CardsData.h"

#include <algorithm>

namespace tenfold {
namespace {

std::vector<ColumnData>* PilesOf(CardsData& data, CardLocation location) {
    switch (location) {
        case CardLocation::Board:
            return &data.BoardColumnsData;
        case CardLocation::Stock:
            return &data.StockColumnsData;
        case CardLocation::Foundation:
            return &data.FoundationColumnsData;
    }
    // Reached when a card's location came from a stored number outside the enumerators;
    // AssignCards then leaves the card out.
    return nullptr;
}

void SortByIndex(std::vector<ColumnData>& piles) {
    for (auto& pile : piles) {
        // Stable, so cards with equal indices keep the order in which they were added.
        std::stable_sort(pile.Cards.begin(), pile.Cards.end(),
                         [](const CardPtr& a, const CardPtr& b) { return a->Index() < b->Index(); });
    }
}

// Dereferences each pointer without a test, so a list to be saved must hold no null.
void WriteCards(CompactJsonWriter& writer, const std::vector<CardPtr>& cards) {
    writer.BeginArray();
    for (const auto& card : cards) {
        WriteJson(writer, *card);
    }
    writer.EndArray();
}

void WritePiles(CompactJsonWriter& writer, const char* name, const std::vector<ColumnData>& piles) {
    writer.Key(name);
    writer.BeginArray();
    for (const auto& pile : piles) {
        writer.BeginObject();
        writer.Key("columnId");
        writer.String(pile.columnId);
        writer.Key("Cards");
        WriteCards(writer, pile.Cards);
        writer.EndObject();
    }
    writer.EndArray();
}

// A missing or null member leaves the list as it was, while an empty array empties it. A value
// that is not an array makes get_ref throw.
void ReadCards(const Json& json, const char* name, std::vector<CardPtr>& cards) {
    auto it = json.find(name);
    if (it == json.end() || it->is_null()) {
        return;
    }
    cards.clear();
    for (const auto& item : it->get_ref<const Json::array_t&>()) {
        auto card = std::make_shared<Card>();
        from_json(item, *card);
        cards.push_back(std::move(card));
    }
}

void ReadPiles(const Json& json, const char* name, std::vector<ColumnData>& piles) {
    auto it = json.find(name);
    if (it == json.end() || it->is_null()) {
        return;
    }
    // Cleared after the checks above, so that a text without this member does not wipe the piles.
    piles.clear();
    for (const auto& item : it->get_ref<const Json::array_t&>()) {
        piles.push_back(item.get<ColumnData>());
    }
}

}  // namespace

// The column objects and their ids survive, which AssignCards needs: it adds no piles of its own.
void CardsData::ClearCards() {
    for (auto* piles : {&BoardColumnsData, &StockColumnsData, &FoundationColumnsData}) {
        for (auto& pile : *piles) {
            pile.Cards.clear();
        }
    }
}

// Appends to whatever the piles hold, so they must be emptied first or cards would lie in them
// twice.
void CardsData::AssignCards() {
    for (const auto& card : AvailableCards) {
        auto* piles = PilesOf(*this, card->Location());
        if (piles != nullptr && card->Column() >= 0 && card->Column() < static_cast<int>(piles->size())) {
            (*piles)[static_cast<std::size_t>(card->Column())].Cards.push_back(card);
        }
    }
    SortByIndex(BoardColumnsData);
    SortByIndex(StockColumnsData);
    SortByIndex(FoundationColumnsData);
}

// Counts entries, not distinct cards: a card lying in two piles counts twice, which is how a
// comparison with the number of cards can reveal damage.
int CardsData::CountOfCardsInPiles() const {
    std::size_t count = 0;
    for (const auto* piles : {&BoardColumnsData, &StockColumnsData, &FoundationColumnsData}) {
        for (const auto& pile : *piles) {
            count += pile.Cards.size();
        }
    }
    return static_cast<int>(count);
}

void from_json(const Json& json, ColumnData& column) {
    ReadMember(json, "columnId", column.columnId);
    ReadCards(json, "Cards", column.Cards);
}

std::string CardsDataSerializer::ToText(const CardsData& data) {
    std::string text;
    // Reserved up front so the text is not reallocated again and again while the cards are
    // written.
    text.reserve(64 * 1024);
    // The writer appends to this string, which must therefore outlive it.
    CompactJsonWriter writer(text);
    writer.BeginObject();
    writer.Key("AvailableCards");
    WriteCards(writer, data.AvailableCards);
    WritePiles(writer, "BoardColumnsData", data.BoardColumnsData);
    WritePiles(writer, "StockColumnsData", data.StockColumnsData);
    WritePiles(writer, "FoundationColumnsData", data.FoundationColumnsData);
    writer.EndObject();
    return text;
}

// Members absent from the text keep what data already held.
void from_json(const Json& json, CardsData& data) {
    ReadCards(json, "AvailableCards", data.AvailableCards);
    ReadPiles(json, "BoardColumnsData", data.BoardColumnsData);
    ReadPiles(json, "StockColumnsData", data.StockColumnsData);
    ReadPiles(json, "FoundationColumnsData", data.FoundationColumnsData);
}

}  // namespace tenfold
