#pragma once

#include <string>
#include <string_view>

namespace tenfold {

// Upper case for the scripts the game's texts use: Latin (with its accented letters), Greek and Cyrillic.
// Other characters pass through unchanged.
std::string ToUpperUtf8(std::string_view text);

}  // namespace tenfold
