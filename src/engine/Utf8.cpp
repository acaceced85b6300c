/*
 * Upper-cases UTF-8 without regard to locale: each character is decoded, mapped through fixed
 * ranges and encoded again. The mapping is one character to one, so U+00DF, whose usual capital
 * form is two letters, stays as it is.
 */
#include "engine/Utf8.h"

#include <cstdint>

namespace tenfold {
namespace {

char32_t UpperOf(char32_t c) {
    if (c >= U'a' && c <= U'z') {
        return c - 32;
    }
    // U+00F7 is the division sign; 32 less would turn it into the multiplication sign.
    if ((c >= 0xE0 && c <= 0xFE && c != 0xF7)) {
        return c - 32;
    }
    // The capital of U+00FF lies outside Latin-1, and subtracting 32 would give U+00DF.
    if (c == 0xFF) {
        return 0x178;
    }
    if (c >= 0x100 && c <= 0x17F && c != 0x131 && c != 0x138 && c != 0x149) {
        // Latin Extended-A pairs an upper-case letter with the lower-case one after it; the run shifts by one at
        // U+0139..U+0148 and U+0179..U+017E.
        const bool oddRun = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
        // U+0101 becomes U+0100, and in the shifted run U+013A becomes U+0139.
        if (oddRun ? (c % 2 == 0) : (c % 2 == 1)) {
            return c - 1;
        }
        return c;
    }
    if (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) {
        return c - 32;
    }
    if (c >= 0x430 && c <= 0x44F) {
        return c - 32;
    }
    // These letters sit 80 above their capitals, not 32: U+0451 becomes U+0401.
    if (c >= 0x450 && c <= 0x45F) {
        return c - 80;
    }
    return c;
}

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

std::string ToUpperUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<std::uint8_t>(text[i]);
        int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        // A length of 0 marks a byte that cannot start a character. A character cut off by the end
        // of the text is also copied byte by byte.
        if (length == 0 || i + length > text.size()) {
            // Not UTF-8: keep the byte as it is.
            out += text[i++];
            continue;
        }
        // The mask drops the length bits of the lead byte. For D1 91, 0x11 shifted by 6 plus 0x11
        // gives U+0451, which is written back as D0 81.
        char32_t c = length == 1 ? lead : lead & (0xFF >> (length + 1));
        for (int k = 1; k < length; ++k) {
            c = (c << 6) | (static_cast<std::uint8_t>(text[i + k]) & 0x3F);
        }
        AppendUtf8(out, UpperOf(c));
        i += length;
    }
    return out;
}

}  // namespace tenfold
