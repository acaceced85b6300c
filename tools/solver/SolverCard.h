#pragma once

#include <cstdint>

namespace tenfold::solver {

// A card in one byte: the value (Ace = 1 ... King = 13) in the low nibble, the suit (0 ... 3) above it.
using SolverCard = std::uint8_t;

constexpr SolverCard MakeCard(int value, int suit) {
    return static_cast<SolverCard>((suit << 4) | value);
}

constexpr int CardValue(SolverCard card) { return card & 0x0F; }

constexpr int CardSuit(SolverCard card) { return card >> 4; }

// True when `lower` may lie on `upper` inside one movable run: same suit, one value lower.
constexpr bool ContinuesRun(SolverCard upper, SolverCard lower) { return upper == lower + 1; }

// True when `lower` may be put on `upper` at all: one value lower, any suit.
constexpr bool FitsOn(SolverCard upper, SolverCard lower) { return CardValue(upper) == CardValue(lower) + 1; }

}  // namespace tenfold::solver
