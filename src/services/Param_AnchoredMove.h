#pragma once

#include "engine/Vector2.h"
#include "services/Param_Base.h"

namespace tenfold {

// A move of a UI rectangle's anchored position to EndValue; StartPosition is where a reset with Override puts it.
struct Param_AnchoredMove : Param_Base {
    Vector2 StartPosition;
    Vector2 EndValue;
};

}  // namespace tenfold
