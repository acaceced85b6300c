#pragma once

#include "engine/Vector2.h"

namespace tenfold {

// An axis-aligned rectangle: (x, y) is its minimum corner.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr bool operator==(const Rect&) const = default;

    constexpr Vector2 Min() const { return {x, y}; }
    constexpr Vector2 Max() const { return {x + width, y + height}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr bool Contains(Vector2 point) const {
        return point.x >= x && point.x <= x + width && point.y >= y && point.y <= y + height;
    }
    // The part both share; empty (zero size) when they do not meet.
    Rect Intersection(const Rect& other) const;
};

}  // namespace tenfold
