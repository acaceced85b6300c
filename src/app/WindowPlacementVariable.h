#pragma once

#include "engine/WindowPlacement.h"
#include "framework/JsonRecord.h"
#include "framework/RecordVariable.h"

namespace tenfold {

void to_json(Json& json, const WindowPlacement& placement);
void from_json(const Json& json, WindowPlacement& placement);

// The desktop window's last place and size; a width of 0 means that none is stored yet.
using WindowPlacementVariable = RecordVariable<WindowPlacement>;

}  // namespace tenfold
