/*
 * Formats times as text and draws distinct random numbers from a range.
 */
#include "services/Utils.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "services/ListExtensions.h"

namespace tenfold::Utils {

std::string FormatTime(double seconds) {
    const long long whole = seconds > 0 ? static_cast<long long>(std::floor(seconds)) : 0;
    char text[32];
    // Minutes are not split into hours: 3725 seconds gives "62:05".
    std::snprintf(text, sizeof(text), "%lld:%02lld", whole / 60, whole % 60);
    return text;
}

std::vector<int> GetRandomUnrepeatableValues(int startValue, int endValue, int count, RandomSource& random) {
    std::vector<int> pool;
    for (int value = startValue; value <= endValue; ++value) {
        pool.push_back(value);
    }
    std::vector<int> result;
    // Each pick leaves the pool, so none repeats; asking for 5 values from 1 to 3 ends with all
    // three.
    while (static_cast<int>(result.size()) < count && !pool.empty()) {
        const int picked = ListExtensions::Random(pool, random);
        result.push_back(picked);
        pool.erase(std::find(pool.begin(), pool.end(), picked));
    }
    return result;
}

}  // namespace tenfold::Utils
