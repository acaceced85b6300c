/*
 * Copies the fixed facts of a layout into arrays of fixed size, which SolverState reads when it
 * deals.
 */
#include "solver/SolverGame.h"

#include <algorithm>

namespace tenfold::solver {

SolverGame SolverGame::FromLayout(const SolverLayout& layout) {
    SolverGame game;
    game.runLength = layout.runLength;
    game.classic = layout.classic;
    for (const auto& pile : layout.stock) {
        // Empty piles take no slot: sizes 10, 0 and 4 become two piles of 10 and 4. Piles beyond
        // the limit are dropped.
        if (pile.empty() || game.stockPiles == MaxStockPiles) {
            continue;
        }
        const auto size = std::min<std::size_t>(pile.size(), ColumnCount);
        std::copy_n(pile.begin(), size, game.stock[game.stockPiles].begin());
        game.stockSizes[game.stockPiles] = static_cast<std::uint8_t>(size);
        ++game.stockPiles;
    }
    return game;
}

int SolverGame::StockCardsFrom(int pile) const {
    int count = 0;
    for (int p = pile; p < stockPiles; ++p) {
        count += stockSizes[p];
    }
    return count;
}

}  // namespace tenfold::solver
