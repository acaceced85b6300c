#pragma once

#include "engine/Vector2.h"

namespace tenfold {

// A box in the node's own space that pointers can hit.
struct Collider {
    Vector2 size;
    Vector2 offset;
};

}  // namespace tenfold
