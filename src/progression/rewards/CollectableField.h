#pragma once

#include "engine/Vector2.h"

namespace tenfold {

// What pulls one animation's collectables home: the target point's place in the canvas, written by
// UI_CollectableTargetPoint, and whether the pull is on (while any of the animation's emitters is busy).
struct CollectableField {
    Vector2 target;
    bool pulling = false;
};

}  // namespace tenfold
