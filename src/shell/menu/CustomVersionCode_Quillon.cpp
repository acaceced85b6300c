/*
 * Turns a dotted version text into one integer by joining its pieces as digits. The text is split
 * at the dots and each piece is checked; the pieces go into a string as written, the last one
 * through ThreeDigits, and the string is then parsed as an int. Refused input is logged and
 * answered with 0, though a plain 0.0.0 gives 0 as well.
 */
#include "shell/menu/CustomVersionCode_Quillon.h"

#include <charconv>
#include <algorithm>
#include <vector>

#include "engine/Log.h"

namespace tenfold {
namespace {


bool IsNumber(const std::string& piece) {
    return !piece.empty() && piece.find_first_not_of("0123456789") == std::string::npos;
}

// Empty pieces are kept, so "1..2" gives "1", "" and "2", and an empty version gives one empty
// piece; IsNumber then refuses them.
std::vector<std::string> Split(const std::string& version) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (std::size_t dot = version.find('.'); dot != std::string::npos; dot = version.find('.', start)) {
        pieces.push_back(version.substr(start, dot - start));
        start = dot + 1;
    }
    pieces.push_back(version.substr(start));
    return pieces;
}

// The last piece at least three digits long: its leading zeros dropped, then zeros put in front up to three.
std::string ThreeDigits(const std::string& piece) {
    // The piece must not be empty, which the IsNumber check before the call ensures. "000" has no
    // other digit to find, so the minimum keeps its last zero; "0045" becomes "45", then "045".
    std::string digits = piece.substr(std::min(piece.find_first_not_of('0'), piece.size() - 1));
    return std::string(digits.size() < 3 ? 3 - digits.size() : 0, '0') + digits;
}

}  // namespace

int CustomVersionCode_Quillon::GetVersionCode(const std::string& version) {
    const std::vector<std::string> pieces = Split(version);
    std::string code;
    for (std::size_t index = 0; index < pieces.size(); ++index) {
        if (!IsNumber(pieces[index])) {
            Log::Error("CustomVersionCode_Quillon", "version '" + version + "' is not dotted numbers; its code is 0");
            return 0;
        }
        code += index + 1 < pieces.size() ? pieces[index] : ThreeDigits(pieces[index]);
    }
    int value = 0;
    const auto [end, error] = std::from_chars(code.data(), code.data() + code.size(), value);
    if (error != std::errc{} || end != code.data() + code.size()) {
        Log::Error("CustomVersionCode_Quillon", "version '" + version + "' gives a code too large to keep; its code is 0");
        return 0;
    }
    Log::Info("CustomVersionCode_Quillon", "version code " + std::to_string(value));
    return value;
}

}  // namespace tenfold
