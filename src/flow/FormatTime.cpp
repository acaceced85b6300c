/*
 * Turns seconds into clock text, rounding down: 59.9 gives "0:59", and zero or negative input
 * "0:00".
 */
#include "flow/FormatTime.h"

#include <cmath>
#include <cstdio>

namespace tenfold::Utils {

std::string FormatTime(float seconds) {
    const long whole = seconds > 0.0f ? static_cast<long>(std::floor(seconds)) : 0;
    char text[32];
    std::snprintf(text, sizeof(text), "%ld:%02ld", whole / 60, whole % 60);
    return text;
}

}  // namespace tenfold::Utils
