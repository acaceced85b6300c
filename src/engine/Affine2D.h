#pragma once

#include "engine/Vector2.h"

namespace tenfold {

// A 2-D affine map: point' = (a*x + c*y + tx, b*x + d*y + ty). Composes node transforms and view mappings.
struct Affine2D {
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, tx = 0.0f, ty = 0.0f;

    static Affine2D Translation(Vector2 offset) { return {1, 0, 0, 1, offset.x, offset.y}; }
    static Affine2D Scaling(Vector2 scale) { return {scale.x, 0, 0, scale.y, 0, 0}; }
    // Counter-clockwise in a y-up space.
    static Affine2D Rotation(float degrees);
    // Translate * rotate * scale, the order of a node's local transform.
    static Affine2D TRS(Vector2 position, float degrees, Vector2 scale);

    Affine2D operator*(const Affine2D& right) const;
    Vector2 Apply(Vector2 point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }
    Vector2 ApplyVector(Vector2 vector) const { return {a * vector.x + c * vector.y, b * vector.x + d * vector.y}; }
    Affine2D Inverse() const;
    float Determinant() const { return a * d - b * c; }
};

}  // namespace tenfold
