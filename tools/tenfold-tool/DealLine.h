#pragma once

#include "framework/JsonRecord.h"
#include "tenfold-tool/ToolArguments.h"

namespace tenfold {

// The cards of a deal in id order, as dealt and before the board turns up any card: the line `deal` prints.
Json DealLine(const DealArguments& deal);

}  // namespace tenfold
