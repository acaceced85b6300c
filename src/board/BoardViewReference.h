#pragma once

#include "framework/ObjectReference.h"

namespace tenfold {

class BoardView;

// The board as the views that are not wired to it reach it (the card views, to fold a column or deal the stock).
// Empty while no board exists.
class BoardViewReference : public ObjectReference<BoardView> {};

}  // namespace tenfold
