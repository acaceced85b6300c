/*
 * Clamps before scaling: 1.2 gives 255, and 0.5 rounds to 128.
 */
#include "engine/Color.h"

#include <algorithm>
#include <cmath>

namespace tenfold {

std::uint8_t Color::ToByte(float channel) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

}  // namespace tenfold
