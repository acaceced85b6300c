#pragma once

#include <vector>

#include "engine/RandomSource.h"

namespace tenfold::ListExtensions {

// A uniformly chosen member of a list that is not empty.
template <class T>
const T& Random(const std::vector<T>& list, RandomSource& random) {
    return list[static_cast<std::size_t>(random.Range(0, static_cast<int>(list.size())))];
}

}  // namespace tenfold::ListExtensions
