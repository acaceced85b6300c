#pragma once

#include "board/BoardViewReference.h"
#include "framework/ObjectReferenceSetter.h"

namespace tenfold {

// Held by the board itself: the reference names the board from its creation to its destruction.
using BoardViewReferenceSetter = ObjectReferenceSetter<ICardTable>;

}  // namespace tenfold
