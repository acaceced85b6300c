#pragma once

#include "framework/Event.h"
#include "rules/Card.h"

namespace tenfold {

// Points earned by a card: a reveal at the midpoint of its flip, or one card of a completed run as it lands.
using ScoreEvent = Event<int, const Card&>;

}  // namespace tenfold
