/*
 * Turns a seed into a repeatable series of numbers. The constructor fills and mixes slots 1 to 55
 * of the state; Next subtracts one slot from another and writes the result back, so each draw
 * shapes later ones.
 */
#include "rules/SubtractiveGenerator.h"

#include <limits>

namespace tenfold {
namespace {

constexpr std::int32_t MBIG = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t MSEED = 161803398;

// Two's complement subtraction with wrap-around, as the stored deals were made.
std::int32_t WrappingSubtract(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

std::int32_t WrappingAdd(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

}  // namespace

SubtractiveGenerator::SubtractiveGenerator(std::int32_t seed) {
    // The smallest integer has no positive counterpart in 32 bits. Seeds 7 and -7 give the same
    // series.
    const std::int32_t subtraction = seed == std::numeric_limits<std::int32_t>::min() ? MBIG : (seed < 0 ? -seed : seed);
    std::int32_t mj = WrappingSubtract(MSEED, subtraction);
    _state[55] = mj;
    std::int32_t mk = 1;
    for (int i = 1; i < 55; ++i) {
        // 21 and 55 share no factor, so slots 1 to 54 are each filled once: 21, 42, 8 and so on.
        const int ii = (21 * i) % 55;
        _state[ii] = mk;
        mk = WrappingSubtract(mj, mk);
        if (mk < 0) {
            mk = WrappingAdd(mk, MBIG);
        }
        mj = _state[ii];
    }
    for (int round = 1; round < 5; ++round) {
        for (int i = 1; i < 56; ++i) {
            _state[i] = WrappingSubtract(_state[i], _state[1 + (i + 30) % 55]);
            if (_state[i] < 0) {
                _state[i] = WrappingAdd(_state[i], MBIG);
            }
        }
    }
}

std::int32_t SubtractiveGenerator::Next() {
    if (++_next >= 56) {
        _next = 1;
    }
    if (++_nextP >= 56) {
        _nextP = 1;
    }
    std::int32_t result = WrappingSubtract(_state[_next], _state[_nextP]);
    // Keeps the result below MBIG, while a negative one is lifted: -5 becomes 2147483642.
    if (result == MBIG) {
        --result;
    }
    if (result < 0) {
        result = WrappingAdd(result, MBIG);
    }
    _state[_next] = result;
    return result;
}

}  // namespace tenfold
