#pragma once

#include "board/ICardTable.h"
#include "framework/ObjectReference.h"

namespace tenfold {

// The board as the views that are not wired to it reach it (the card views, to fold a column or deal the stock).
// Empty while no board exists.
class BoardViewReference : public ObjectReference<ICardTable> {};

}  // namespace tenfold
