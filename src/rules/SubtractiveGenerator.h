#pragma once

#include <array>
#include <cstdint>

namespace tenfold {

// Knuth's subtractive generator in the exact form deals are made with. Stored and shared seeds must give the same
// deal in every version of the game, so this never changes; all arithmetic wraps around in 32 bits.
class SubtractiveGenerator {
public:
    explicit SubtractiveGenerator(std::int32_t seed);

    // A number in [0, 2147483647).
    std::int32_t Next();

private:
    std::array<std::int32_t, 56> _state{};
    int _next = 0;
    int _nextP = 21;
};

}  // namespace tenfold
