#pragma once

#include "board/TextReference.h"
#include "framework/ObjectReferenceSetter.h"

namespace tenfold {

// Held beside a label: the reference names the label while it exists.
using TextReferenceSetter = ObjectReferenceSetter<Text>;

}  // namespace tenfold
