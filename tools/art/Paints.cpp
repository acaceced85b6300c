/*
 * Turns colour stops into paints, functions from a pixel position to a colour: each gradient
 * reduces the position to one number and ColourAt looks it up.
 */
#include "art/Paints.h"

#include <algorithm>
#include <cmath>

namespace tenfold::art {

Rgba ColourAt(const ColourStops& stops, float t) {
    if (stops.empty()) return {};
    if (t <= stops.front().first) return stops.front().second;
    // In the golden stops 0, 0.45 and 1, t = 0.725 falls in the second span, halfway.
    for (std::size_t i = 1; i < stops.size(); ++i)
        if (t <= stops[i].first) {
            const float span = stops[i].first - stops[i - 1].first;
            return Mix(stops[i - 1].second, stops[i].second, span > 0 ? (t - stops[i - 1].first) / span : 1.0f);
        }
    return stops.back().second;
}

Canvas::Paint LinearGradient(Point from, Point to, ColourStops stops) {
    const float dx = to.x - from.x, dy = to.y - from.y;
    // The floor avoids dividing by zero when both points coincide; t is then 0 throughout.
    const float lengthSquared = std::max(dx * dx + dy * dy, 1e-6f);
    return [=](float x, float y) { return ColourAt(stops, ((x - from.x) * dx + (y - from.y) * dy) / lengthSquared); };
}

Canvas::Paint RadialGradient(Point centre, float radius, ColourStops stops, float squash) {
    return [=](float x, float y) {
        return ColourAt(stops, std::hypot((x - centre.x) * squash, y - centre.y) / std::max(radius, 1e-3f));
    };
}

}  // namespace tenfold::art
