#pragma once

#include <cstdint>

namespace tenfold::solver {

// A board move carries the cards of column `from` from position `index` on to column `to`; a deal has `from` Deal.
struct SolverMove {
    static constexpr std::uint8_t Deal = 0xFF;

    std::uint8_t from = Deal;
    std::uint8_t index = 0;
    std::uint8_t to = 0;

    static constexpr SolverMove StockDeal() { return {}; }
    constexpr bool IsDeal() const { return from == Deal; }
    friend constexpr bool operator==(const SolverMove&, const SolverMove&) = default;
};

}  // namespace tenfold::solver
