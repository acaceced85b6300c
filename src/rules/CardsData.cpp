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
    return nullptr;
}

void SortByIndex(std::vector<ColumnData>& piles) {
    for (auto& pile : piles) {
        std::stable_sort(pile.Cards.begin(), pile.Cards.end(),
                         [](const CardPtr& a, const CardPtr& b) { return a->Index() < b->Index(); });
    }
}

Json CardsToJson(const std::vector<CardPtr>& cards) {
    Json list = Json::array();
    for (const auto& card : cards) {
        list.push_back(Json(*card));
    }
    return list;
}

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
    piles.clear();
    for (const auto& item : it->get_ref<const Json::array_t&>()) {
        piles.push_back(item.get<ColumnData>());
    }
}

}  // namespace

void CardsData::ClearCards() {
    for (auto* piles : {&BoardColumnsData, &StockColumnsData, &FoundationColumnsData}) {
        for (auto& pile : *piles) {
            pile.Cards.clear();
        }
    }
}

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

int CardsData::CountOfCardsInPiles() const {
    std::size_t count = 0;
    for (const auto* piles : {&BoardColumnsData, &StockColumnsData, &FoundationColumnsData}) {
        for (const auto& pile : *piles) {
            count += pile.Cards.size();
        }
    }
    return static_cast<int>(count);
}

void to_json(Json& json, const ColumnData& column) {
    json = Json{{"columnId", column.columnId}, {"Cards", CardsToJson(column.Cards)}};
}

void from_json(const Json& json, ColumnData& column) {
    ReadMember(json, "columnId", column.columnId);
    ReadCards(json, "Cards", column.Cards);
}

void to_json(Json& json, const CardsData& data) {
    Json board = Json::array();
    Json stock = Json::array();
    Json foundation = Json::array();
    for (const auto& pile : data.BoardColumnsData) {
        board.push_back(Json(pile));
    }
    for (const auto& pile : data.StockColumnsData) {
        stock.push_back(Json(pile));
    }
    for (const auto& pile : data.FoundationColumnsData) {
        foundation.push_back(Json(pile));
    }
    json = Json{{"AvailableCards", CardsToJson(data.AvailableCards)},
                {"BoardColumnsData", std::move(board)},
                {"StockColumnsData", std::move(stock)},
                {"FoundationColumnsData", std::move(foundation)}};
}

void from_json(const Json& json, CardsData& data) {
    ReadCards(json, "AvailableCards", data.AvailableCards);
    ReadPiles(json, "BoardColumnsData", data.BoardColumnsData);
    ReadPiles(json, "StockColumnsData", data.StockColumnsData);
    ReadPiles(json, "FoundationColumnsData", data.FoundationColumnsData);
}

}  // namespace tenfold
