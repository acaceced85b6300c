#pragma once

#include "services/TweenStartPosition.h"

namespace tenfold {

// The parameters of one scene animation step; each kind of step has its own kind of parameters.
struct Param_Base {
    virtual ~Param_Base() = default;

    float Duration = 0.3f;
    TweenStartPosition StartValue = TweenStartPosition::CachedAtStart;
};

}  // namespace tenfold
