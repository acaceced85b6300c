#pragma once

#include <utility>
#include <vector>

#include "art/Canvas.h"
#include "art/Path.h"

namespace tenfold::art {

using ColourStops = std::vector<std::pair<float, Rgba>>;

// The colour at position t along stops sorted by position.
Rgba ColourAt(const ColourStops& stops, float t);

// Colour changes along the line from `from` to `to`, constant before and after.
Canvas::Paint LinearGradient(Point from, Point to, ColourStops stops);
// Colour changes with the distance from `centre`, reaching the last stop at `radius`; `squash` < 1 widens it sideways.
Canvas::Paint RadialGradient(Point centre, float radius, ColourStops stops, float squash = 1.0f);

}  // namespace tenfold::art
