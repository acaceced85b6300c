/*
 * Writes a colour as hexadecimal text without its alpha.
 */
#include "services/ColorExtensions.h"

#include <cstdio>

namespace tenfold::ColorExtensions {

std::string ToRGBHex(const Color& color) {
    // Seven characters and the closing zero fill it.
    char text[8];
    std::snprintf(text, sizeof(text), "#%02X%02X%02X", Color::ToByte(color.r), Color::ToByte(color.g),
                  Color::ToByte(color.b));
    return text;
}

}  // namespace tenfold::ColorExtensions
