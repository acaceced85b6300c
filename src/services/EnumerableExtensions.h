/*
 * Returns the given items in random order and leaves the caller's list unchanged.
 */
#pragma once

#include <utility>
#include <vector>

#include "engine/RandomSource.h"

namespace tenfold::EnumerableExtensions {

// A uniformly shuffled copy (Fisher-Yates).
template <class T>
std::vector<T> Shuffle(std::vector<T> sequence, RandomSource& random) {
    for (std::size_t i = sequence.size(); i > 1; --i) {
        // j can equal i - 1, which keeps the item in place.
        const auto j = static_cast<std::size_t>(random.Range(0, static_cast<int>(i)));
        std::swap(sequence[i - 1], sequence[j]);
    }
    return sequence;
}

}  // namespace tenfold::EnumerableExtensions
