#pragma once

#include <cstdint>

namespace tenfold {

// Heap allocations made by this program so far; the benchmarks report them per iteration of the hot paths.
std::uint64_t AllocationCount();

}  // namespace tenfold
