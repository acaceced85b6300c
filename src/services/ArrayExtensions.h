#pragma once

#include <array>

#include "engine/RandomSource.h"

namespace tenfold::ArrayExtensions {

// A uniformly chosen member of an array that is not empty.
template <class T, std::size_t N>
const T& Random(const std::array<T, N>& array, RandomSource& random) {
    static_assert(N > 0);
    return array[static_cast<std::size_t>(random.Range(0, static_cast<int>(N)))];
}

}  // namespace tenfold::ArrayExtensions
