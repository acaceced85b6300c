#pragma once

#include <ostream>

#include "engine/Vector2.h"

namespace tenfold {

// Failed expectations on points print the point rather than its bytes.
inline void PrintTo(Vector2 point, std::ostream* out) { *out << "(" << point.x << ", " << point.y << ")"; }

}  // namespace tenfold
