#pragma once

#include <string>
#include <vector>

namespace tenfold {

// The locales the player's system asks for, most wanted first, as "de_AT" or "fr" (language, then an optional
// country). Empty when the system names none.
std::vector<std::string> PreferredLocales();

}  // namespace tenfold
