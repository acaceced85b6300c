/*
 * Draws whole numbers, fractions and yes-or-no chances from one engine, so after Seed each result
 * depends on the draws made before it.
 */
#include "engine/RandomSource.h"

namespace tenfold {

int RandomSource::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    // The distribution includes both ends: Range(0, 3) draws from 0 to 2.
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(_engine);
}

float RandomSource::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) {
        return minInclusive;
    }
    return std::uniform_real_distribution<float>(minInclusive, maxInclusive)(_engine);
}

bool RandomSource::Chance(float probability) { return Range(0.0f, 1.0f) < probability; }

}  // namespace tenfold
