#pragma once

#include <cmath>

namespace tenfold {

// A point or a direction in the plane: world units on the board, reference units in the UI, pixels on the screen.
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2 operator+(Vector2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vector2 operator-(Vector2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vector2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vector2& operator+=(Vector2 other) {
        x += other.x;
        y += other.y;
        return *this;
    }
    constexpr Vector2& operator-=(Vector2 other) {
        x -= other.x;
        y -= other.y;
        return *this;
    }
    constexpr bool operator==(const Vector2&) const = default;

    // Component by component, as a scale applies.
    constexpr Vector2 Scaled(Vector2 other) const { return {x * other.x, y * other.y}; }
    float Length() const { return std::hypot(x, y); }

    static constexpr Vector2 Lerp(Vector2 from, Vector2 to, float t) { return from + (to - from) * t; }
    static float Distance(Vector2 a, Vector2 b) { return (b - a).Length(); }
};

}  // namespace tenfold
