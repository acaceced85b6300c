#pragma once

#include "rules/CardsManager.h"
#include "solver/SolverLayout.h"

namespace tenfold::solver {

// The solver's view of the game's layout: each column's cards with its face-down ones, the stock piles in dealing
// order, the run length of the deck and the runs already lifted.
SolverLayout DealLayout(const CardsManager& cardsManager);

SolverCard ToSolverCard(const Card& card);

}  // namespace tenfold::solver
