/*
 * Copies the game's cards, column by column and pile by pile, into a plain layout for the solver,
 * keeping their order and reducing each card to its value and suit.
 */
#include "solver/DealLayout.h"

namespace tenfold::solver {

SolverCard ToSolverCard(const Card& card) {
    return MakeCard(static_cast<int>(card.Value()), static_cast<int>(card.Suit()));
}

SolverLayout DealLayout(const CardsManager& cardsManager) {
    SolverLayout layout;
    layout.runLength = cardsManager.Settings().CountOfCardsInFoundation;
    layout.runsLifted = cardsManager.CountOfSeriesPlaced();
    for (int c = 0; c < ColumnCount && c < cardsManager.CountOfBoardColumns(); ++c) {
        SolverColumn& column = layout.columns[c];
        for (const auto& card : cardsManager.GetCardsInColumn(c)) {
            column.cards.push_back(ToSolverCard(*card));
            // Only closed cards unbroken from the column's start count: closed, closed, open,
            // closed gives 2, since at the fourth card 2 + 1 is not 4.
            if (!card->IsOpened() && column.faceDown + 1 == static_cast<int>(column.cards.size())) {
                ++column.faceDown;
            }
        }
    }
    for (int p = 0; p < cardsManager.Settings().CountOfColumnsInStock(); ++p) {
        std::vector<SolverCard> pile;
        for (const auto& card : cardsManager.GetCardsInStockColumn(p)) {
            pile.push_back(ToSolverCard(*card));
        }
        layout.stock.push_back(std::move(pile));
    }
    return layout;
}

}  // namespace tenfold::solver
