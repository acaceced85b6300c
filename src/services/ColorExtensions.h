#pragma once

#include <string>

#include "engine/Color.h"

namespace tenfold::ColorExtensions {

// "#" and two upper-case hexadecimal digits each for red, green and blue.
std::string ToRGBHex(const Color& color);

}  // namespace tenfold::ColorExtensions
