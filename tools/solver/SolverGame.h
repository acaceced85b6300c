#pragma once

#include "solver/SolverCard.h"
#include "solver/SolverLayout.h"

#include <array>
#include <cstdint>

namespace tenfold::solver {

// The facts of a game that no move changes: the run length and the stock piles in dealing order.
struct SolverGame {
    static constexpr int MaxStockPiles = 10;

    int runLength = 13;
    int stockPiles = 0;
    bool classic = false;  // a deal needs every column filled
    std::array<std::array<SolverCard, ColumnCount>, MaxStockPiles> stock{};
    std::array<std::uint8_t, MaxStockPiles> stockSizes{};

    static SolverGame FromLayout(const SolverLayout& layout);

    int StockCardsFrom(int pile) const;
};

}  // namespace tenfold::solver
