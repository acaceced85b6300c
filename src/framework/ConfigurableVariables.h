#pragma once

#include "framework/ConfigurableVariable.h"
#include "framework/Variables.h"

namespace tenfold {

using IntVariable_Configurable = Configurable<IntVariable>;
using BoolVariable_Configurable = Configurable<BoolVariable>;
using FloatVariable_Configurable = Configurable<FloatVariable>;
using IntArrayVariable_Configurable = Configurable<IntArrayVariable>;

}  // namespace tenfold
