#pragma once

#include <string>

#include "engine/DateTime.h"
#include "framework/Event.h"

namespace tenfold {

using SimpleEvent = Event<>;
using BoolEvent = Event<bool>;
using IntEvent = Event<int>;
using FloatEvent = Event<float>;
using StringEvent = Event<const std::string&>;
using DateTimeEvent = Event<const DateTime&>;
using IntBoolEvent = Event<int, bool>;

}  // namespace tenfold
