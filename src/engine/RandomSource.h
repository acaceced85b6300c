#pragma once

#include <cstdint>
#include <random>

namespace tenfold {

// The one unseeded source of chance outside the deals (reward draws, wheel prizes, goal draws). Tests seed it.
class RandomSource {
public:
    RandomSource() : _engine(std::random_device{}()) {}

    void Seed(std::uint32_t seed) { _engine.seed(seed); }

    // A whole number in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // A number in [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive);
    bool Chance(float probability);

private:
    std::mt19937 _engine;
};

}  // namespace tenfold
