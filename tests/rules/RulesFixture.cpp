#include "RulesFixture.h"

#include <sstream>

namespace tenfold::test {
namespace {

const std::string kValues = "A23456789TJQK";
const std::string kSuits = "shcd";

CardPtr ParseCard(const std::string& token) {
    const bool faceDown = token[0] == '?';
    const std::string code = faceDown ? token.substr(1) : token;
    const auto value = static_cast<int>(kValues.find(code[0])) + 1;
    const auto suit = static_cast<int>(kSuits.find(code[1]));
    auto card = std::make_shared<Card>(static_cast<CardValue>(value), static_cast<CardSuit>(suit));
    card->SetIsOpened(!faceDown);
    card->SetUncovered(!faceDown);
    card->SetCanBeUncovered(faceDown);
    return card;
}

std::string CardText(const Card& card) {
    std::string text = card.IsOpened() ? "" : "?";
    text += kValues[static_cast<std::size_t>(card.ValueNumber() - 1)];
    text += kSuits[static_cast<std::size_t>(card.Suit())];
    return text;
}

void AddPiles(CardsData& data, std::vector<ColumnData>& piles, CardLocation location,
              const std::vector<std::string>& texts) {
    for (std::size_t p = 0; p < texts.size(); ++p) {
        std::istringstream stream(texts[p]);
        std::string token;
        int index = 0;
        while (stream >> token) {
            auto card = ParseCard(token);
            card->SetID(static_cast<int>(data.AvailableCards.size()));
            card->SetLocation(location);
            card->SetColumn(static_cast<int>(p), index++);
            piles[p].Cards.push_back(card);
            data.AvailableCards.push_back(card);
        }
    }
}

}  // namespace

RulesFixture::RulesFixture()
    : cards(CardsManager::Refs{gameModeVariable, cardsDataVariable, boardSettingsVariable, dailyChallenge, seedSource,
                               session, seedVariable, journey}),
      moves(MovesManager::Refs{movesDataVariable,
                               cardsDataVariable,
                               boardSettingsVariable,
                               cards,
                               hints,
                               session,
                               input,
                               journey,
                               dailyChallenge,
                               simulation,
                               popups,
                               routines,
                               random,
                               inGameChestProcessingVariable,
                               animationsProcessesVariable,
                               currentAnimationSpeedVariable,
                               autoNoMovesPopupConfig,
                               debugWinJourneyGameVariable,
                               wildCardsAmountConfig,
                               wildCardsMovesData,
                               onUndoClickedEvent,
                               onStockClickedEvent,
                               onHintUsedEvent,
                               onAutocompleteClickedEvent,
                               onMoveCompletedEvent,
                               onPreviousMoveCompletedEvent,
                               onLevelCompletionChangedEvent,
                               onBoardRefreshedEvent,
                               onSeriesPlacedEvent,
                               onGameCompletedEvent,
                               onGameFinishedPerformanceEvent}),
      hints(HintsManager::Refs{moves, cards, boardSettingsVariable, onHintUsedEvent, onHintCanceled, popups}),
      reloader(cards, onMoveCompletedEvent) {
    random.Seed(7);
    moves.OnEnable();
}

void RulesFixture::Deal(int seed, GameModes mode) {
    seedSource.seed = seed;
    gameModeVariable.SetValue(mode);
    cards.Reset();
    moves.Reset();
    cards.InitializeCards(true, false);
    reloader.ReloadAllColumns();
}

void RulesFixture::Layout(const std::vector<std::string>& columns, const std::vector<std::string>& stock,
                          const std::vector<std::string>& foundations, bool reload) {
    auto& data = cardsDataVariable.Edit();
    data = CardsData{};
    auto makePiles = [](std::size_t count) {
        std::vector<ColumnData> piles(count);
        for (std::size_t k = 0; k < count; ++k) {
            piles[k].columnId = std::to_string(k);
        }
        return piles;
    };
    data.BoardColumnsData = makePiles(10);
    data.StockColumnsData = makePiles(5);
    data.FoundationColumnsData = makePiles(8);
    AddPiles(data, data.BoardColumnsData, CardLocation::Board, columns);
    AddPiles(data, data.StockColumnsData, CardLocation::Stock, stock);
    AddPiles(data, data.FoundationColumnsData, CardLocation::Foundation, foundations);
    for (const auto& card : data.AvailableCards) {
        card->SetIsInteractable(card->IsOpened() && card->IsOnBoard());
    }
    moves.Reset();
    if (reload) {
        reloader.ReloadAllColumns();
    }
}

std::string RulesFixture::Column(int columnId) const {
    std::string text;
    for (const auto& card : cards.GetCardsInColumn(columnId)) {
        text += (text.empty() ? "" : " ") + CardText(*card);
    }
    return text;
}

Card& RulesFixture::CardAt(int columnId, int position) const {
    return *cards.GetCardsInColumn(columnId).at(static_cast<std::size_t>(position));
}

void RulesFixture::StepFrames(int frames, float seconds) {
    for (int i = 0; i < frames; ++i) {
        dispatcher.Update();
        routines.Update(seconds);
    }
}

std::string RulesFixture::Snapshot() const {
    std::ostringstream text;
    const auto& data = cardsDataVariable.Value();
    for (const auto* piles : {&data.BoardColumnsData, &data.StockColumnsData, &data.FoundationColumnsData}) {
        for (const auto& pile : *piles) {
            text << "[";
            for (const auto& card : pile.Cards) {
                text << card->ID() << ":" << CardText(*card) << "@" << static_cast<int>(card->Location()) << "/"
                     << card->Column() << "/" << card->Index() << (card->IsInteractable() ? "i" : "") << " ";
            }
            text << "]";
        }
        text << "\n";
    }
    return text.str();
}

}  // namespace tenfold::test
