#pragma once

#include <string>
#include <vector>

#include "engine/RandomSource.h"

namespace tenfold::Utils {

// Whole minutes and two-digit seconds: 75 gives "1:15". Negative times show as "0:00".
std::string FormatTime(double seconds);

// Up to `count` distinct values from startValue to endValue inclusive, in random order; empty for an empty range.
std::vector<int> GetRandomUnrepeatableValues(int startValue, int endValue, int count, RandomSource& random);

}  // namespace tenfold::Utils
