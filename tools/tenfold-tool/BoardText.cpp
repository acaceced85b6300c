/*
 * Turns piles written as text into the card data of a whole board, and a single card back into
 * text. ParseBoardText makes the empty piles, AddPiles fills them through ParseCard, and CardText
 * reads the same two code strings in the other direction. Ids are given out across the three
 * groups, so the order of the AddPiles calls decides them.
 */
#include "tenfold-tool/BoardText.h"

#include <sstream>

namespace tenfold {
namespace {

// The position of a letter is its meaning: index + 1 is the card's value and the index in kSuits
// is the CardSuit number. Reordering either string changes both parsing and printing.
const std::string kValues = "A23456789TJQK";
const std::string kSuits = "shcd";

CardPtr ParseCard(const std::string& token) {
    const bool faceDown = token[0] == '?';
    const std::string code = faceDown ? token.substr(1) : token;
    // "Td" finds T at index 9, which gives value 10, and d at index 3 for the suit.
    const auto value = static_cast<int>(kValues.find(code[0])) + 1;
    const auto suit = static_cast<int>(kSuits.find(code[1]));
    auto card = std::make_shared<Card>(static_cast<CardValue>(value), static_cast<CardSuit>(suit));
    card->SetIsOpened(!faceDown);
    card->SetUncovered(!faceDown);
    card->SetCanBeUncovered(faceDown);
    return card;
}

std::vector<ColumnData> MakePiles(std::size_t count) {
    std::vector<ColumnData> piles(count);
    for (std::size_t k = 0; k < count; ++k) {
        piles[k].columnId = std::to_string(k);
    }
    return piles;
}

void AddPiles(CardsData& data, std::vector<ColumnData>& piles, CardLocation location,
              const std::vector<std::string>& texts) {
    // The caller must pass no more texts than there are piles, as piles[p] is not checked. Fewer
    // is fine: the remaining piles stay empty.
    for (std::size_t p = 0; p < texts.size(); ++p) {
        std::istringstream stream(texts[p]);
        std::string token;
        int index = 0;
        while (stream >> token) {
            auto card = ParseCard(token);
            // The id is the number of cards added so far, so it must be read before the push_back
            // below. Ids therefore equal positions in AvailableCards.
            card->SetID(static_cast<int>(data.AvailableCards.size()));
            card->SetLocation(location);
            card->SetColumn(static_cast<int>(p), index++);
            piles[p].Cards.push_back(card);
            data.AvailableCards.push_back(card);
        }
    }
}

}  // namespace

CardsData ParseBoardText(const std::vector<std::string>& columns, const std::vector<std::string>& stock,
                         const std::vector<std::string>& foundations) {
    CardsData data;
    data.BoardColumnsData = MakePiles(10);
    data.StockColumnsData = MakePiles(5);
    data.FoundationColumnsData = MakePiles(8);
    AddPiles(data, data.BoardColumnsData, CardLocation::Board, columns);
    AddPiles(data, data.StockColumnsData, CardLocation::Stock, stock);
    AddPiles(data, data.FoundationColumnsData, CardLocation::Foundation, foundations);
    // This waits until the cards have their location, since only face-up cards on the board may be
    // picked; stock and foundation cards get false.
    for (const auto& card : data.AvailableCards) {
        card->SetIsInteractable(card->IsOpened() && card->IsOnBoard());
    }
    return data;
}

std::string CardText(const Card& card) {
    std::string text = card.IsOpened() ? "" : "?";
    text += kValues[static_cast<std::size_t>(card.ValueNumber() - 1)];
    text += kSuits[static_cast<std::size_t>(card.Suit())];
    return text;
}

}  // namespace tenfold
