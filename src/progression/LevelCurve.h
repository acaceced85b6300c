#pragma once

#include <string>

#include "framework/Variables.h"

namespace tenfold {

// The cost of one level on a curve of level costs; levels past its end cost its last entry. An empty curve, or one
// with an entry below 1 (which would never let a roll-over end), gives way to the variable's default, with a log
// line under `owner`'s name.
int LevelCurveEntry(IntArrayVariable& curve, int level, const std::string& owner);

}  // namespace tenfold
