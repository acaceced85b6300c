#pragma once

#include "engine/Color.h"
#include "services/Param_Base.h"

namespace tenfold {

// A colour fade from StartColor (used when the step resets with Override) to EndColor.
struct Param_Fade : Param_Base {
    Color StartColor = Color::White();
    Color EndColor = Color::Clear();
};

}  // namespace tenfold
