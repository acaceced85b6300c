/*
 * Finds the overlap of two rectangles from the larger of their minimum corners and the smaller of
 * their maximum corners.
 */
#include "engine/Rect.h"

#include <algorithm>

namespace tenfold {

Rect Rect::Intersection(const Rect& other) const {
    const float minX = std::max(x, other.x);
    const float minY = std::max(y, other.y);
    const float maxX = std::min(x + width, other.x + other.width);
    const float maxY = std::min(y + height, other.y + other.height);
    // Rectangles that merely share an edge also count as not meeting.
    if (maxX <= minX || maxY <= minY) {
        return {minX, minY, 0.0f, 0.0f};
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace tenfold
