#pragma once

#include <span>

#include "rules/Move.h"

namespace tenfold {

// Orders moves by usefulness, most useful first. Which of several equally useful moves a hint shows depends on this
// exact introspective sort: two and three elements by compare-and-swap, up to sixteen by insertion, larger parts
// partitioned around a median of three, and past the depth limit heap-sorted. It is not stable; keep it as it is.
struct UsefulnessSort {
    static void Sort(std::span<Move> moves);
};

}  // namespace tenfold
