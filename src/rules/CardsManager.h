#pragma once

#include <vector>

#include "framework/Variables.h"
#include "rules/BoardSettings.h"
#include "rules/CardsData.h"
#include "rules/GameModes.h"
#include "rules/IDailyChallengeState.h"
#include "rules/IDealSeedSource.h"
#include "rules/IGameSession.h"
#include "rules/IJourneyGameplay.h"
#include "rules/Move.h"

namespace tenfold {

// Owns the card layout of the game in play: builds and deals the deck, answers every question about the board,
// keeps the piles in step with the cards during a move, and checks the layout for damage. The layout itself lives
// in CardsDataVariable.
class CardsManager {
public:
    struct Refs {
        GameModeVariable& gameModeVariable;
        CardsDataVariable& cardsDataVariable;
        BoardSettingsVariable& boardSettingsVariable;
        IDailyChallengeState& dailyChallengesManager;
        IDealSeedSource& difficultyManager;
        IGameSession& gameManager;
        IntVariable& seedVariable;
        IJourneyGameplay& journeysGameplayLogic;
    };

    explicit CardsManager(Refs refs) : _refs(refs) {}

    // Deal and reset.
    std::vector<CardPtr> All(GameModes gameMode, int maxCardValue) const;
    void InitializeCards(bool isNewGame, bool isRestoredGame);
    void InitializeCardsData();
    void InitializeCardsLocations();
    void Reset();
    void PrepareForGameCompletion();

    // Queries.
    const std::vector<CardPtr>& AvailableCards() const { return Data().AvailableCards; }
    int TotalCardsCount() const { return static_cast<int>(Data().AvailableCards.size()); }
    Card* GetCardWithId(int id) const;
    // The live pile lists; an index outside the piles gives an empty list.
    const std::vector<CardPtr>& GetCardsInColumn(int columnId) const;
    const std::vector<CardPtr>& GetCardsInStockColumn(int columnId) const;
    const std::vector<CardPtr>& GetCardsInFoundationColumn(int columnId) const;
    int GetCountOfCardsInColumn(int columnId) const {
        return static_cast<int>(GetCardsInColumn(columnId).size());
    }
    int CountOfBoardColumns() const { return static_cast<int>(Data().BoardColumnsData.size()); }
    std::vector<Card*> GetCardsOnBoard() const;
    std::vector<Card*> GetCardsInStock() const;
    std::vector<Card*> GetCardsInFoundations(bool reverseOrder) const;
    const std::vector<CardPtr>& GetNextStackCardsInStock() const;
    // The pile the next deal comes from, or -1 when the stock is empty.
    int GetNextStockPileIndex() const;
    int GetCountOfCardsInFoundation() const;
    int CountOfEmptyColumns() const;
    int CountOfSeriesPlaced() const;
    std::vector<Card*> GetCardsForMove(const Card& topCard) const;
    bool CanMoveCardToColumn(const Card& card, int columnId, bool compareSuit) const;
    std::vector<Card*> GetInteractableCards() const;
    std::vector<Card*> GetInteractableCardsInColumn(int columnId) const;
    bool HasNonInteractableCardOnBoard() const;
    bool HasCardsInStock() const;
    bool HasUncompletedCards() const;
    bool CanAutocompleteGame() const;
    bool CheckDataCorrupted(bool tryToFix);
    // The whole check of a layout read back from storage, once at start-up: false when it cannot be used (logged
    // with what is wrong); piles that only disagree with the cards are rebuilt from them.
    bool CheckStoredLayout();

    // Board refresh: what the board view does to a column it reloads.
    void OpenLastCardInColumn(int columnId);
    void SetupCardsInteractable(int columnId);
    // Both of the above, in that order; a column outside the board is ignored.
    void ReloadColumn(int columnId);
    // Every board column, as after a deal or a restore has laid out the cards.
    void ReloadAllColumns();

    // Moves the cards of a move, whose places are already set, between the pile lists and renumbers the piles.
    void PrepareForMove(const Move& move);

    const BoardSettings& Settings() const { return _refs.boardSettingsVariable.Value(); }

private:
    const CardsData& Data() const { return _refs.cardsDataVariable.Value(); }
    CardsData& EditData() { return _refs.cardsDataVariable.Edit(); }
    std::vector<CardPtr>* PileOf(CardLocation location, int columnId);
    int DealMaxCardValue() const;
    int DealSeed();

    Refs _refs;
};

}  // namespace tenfold
