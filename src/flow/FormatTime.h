#pragma once

#include <string>

namespace tenfold::Utils {

// Whole minutes and two-digit seconds, "1:15" for 75 seconds; minutes are not wrapped into hours.
std::string FormatTime(float seconds);

}  // namespace tenfold::Utils
