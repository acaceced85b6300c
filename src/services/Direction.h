#pragma once

namespace tenfold {

// The side of the screen a sliding view leaves by and comes back from.
enum class Direction { Top = 0, Right = 1, Bottom = 2, Left = 3 };

}  // namespace tenfold
