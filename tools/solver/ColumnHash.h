#pragma once

#include "solver/SolverCard.h"
#include "solver/SolverLayout.h"

#include <array>
#include <cstdint>

namespace tenfold::solver {

// A column's hash in two steps: a polynomial over its cards, then a mix with its counts. The polynomial of a column's
// first cards and of cards put on its end follow from the polynomials of the columns a move starts from, so a move's
// two new columns hash in a few multiplies however long they are.
struct ColumnHash {
    static constexpr std::uint64_t Multiplier = 0x9E3779B97F4A7C15ULL;

    // Multiplier to the power k, for k up to every card of the deck.
    static constexpr std::array<std::uint64_t, MaxCards + 1> Powers = [] {
        std::array<std::uint64_t, MaxCards + 1> powers{};
        powers[0] = 1;
        for (int k = 1; k <= MaxCards; ++k) {
            powers[k] = powers[k - 1] * Multiplier;
        }
        return powers;
    }();

    static constexpr std::uint64_t Extend(std::uint64_t polynomial, SolverCard card) {
        return polynomial * Multiplier + card;
    }

    static std::uint64_t Polynomial(const SolverCard* cards, int length) {
        std::uint64_t polynomial = 0;
        for (int i = 0; i < length; ++i) {
            polynomial = Extend(polynomial, cards[i]);
        }
        return polynomial;
    }

    // The polynomial of `first` followed by `count` cards whose own polynomial is `appended`.
    static constexpr std::uint64_t Concatenate(std::uint64_t first, std::uint64_t appended, int count) {
        return first * Powers[count] + appended;
    }

    static constexpr std::uint64_t Mix(std::uint64_t value) {
        value ^= value >> 33;
        value *= 0xff51afd7ed558ccdULL;
        value ^= value >> 33;
        value *= 0xc4ceb9fe1a85ec53ULL;
        value ^= value >> 33;
        return value;
    }

    // A column that may not change places with the others has its place in `salt`. The counts go in through their
    // own multiply, so that a face-down card more cannot cancel against a card one lower.
    static constexpr std::uint64_t Of(std::uint64_t polynomial, int length, int faceDown, int salt) {
        const auto counts = static_cast<std::uint64_t>(salt) << 16 | static_cast<std::uint64_t>(length) << 8 |
                            static_cast<std::uint64_t>(faceDown);
        return Mix(polynomial ^ (counts * 0xC2B2AE3D27D4EB4FULL + Multiplier));
    }
};

}  // namespace tenfold::solver
