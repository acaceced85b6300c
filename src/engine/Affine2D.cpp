/*
 * Builds, chains and inverts 2-D maps whose columns are (a, b), (c, d) and the offset (tx, ty).
 */
#include "engine/Affine2D.h"

#include <cmath>
#include <numbers>

namespace tenfold {

Affine2D Affine2D::Rotation(float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    return {cosine, sine, -sine, cosine, 0, 0};
}

// Scaling the columns of the rotation makes the scale act first. With position (10, 0), 90 degrees
// and scale (2, 1), the point (1, 0) becomes (2, 0), then (0, 2), then (10, 2).
Affine2D Affine2D::TRS(Vector2 position, float degrees, Vector2 scale) {
    Affine2D result = degrees == 0.0f ? Affine2D{} : Rotation(degrees);
    result.a *= scale.x;
    result.b *= scale.x;
    result.c *= scale.y;
    result.d *= scale.y;
    result.tx = position.x;
    result.ty = position.y;
    return result;
}

// The product applies `r` first and this map second, so a parent's transform stands on the left of
// its child's.
Affine2D Affine2D::operator*(const Affine2D& r) const {
    return {a * r.a + c * r.b,         b * r.a + d * r.b,         a * r.c + c * r.d,
            b * r.c + d * r.d,         a * r.tx + c * r.ty + tx,  b * r.tx + d * r.ty + ty};
}

Affine2D Affine2D::Inverse() const {
    const float det = Determinant();
    // A map flattened by a zero scale has no inverse; the result sends every point to the origin
    // instead of dividing by zero.
    if (det == 0.0f) {
        return {0, 0, 0, 0, 0, 0};
    }
    const float invA = d / det;
    const float invB = -b / det;
    const float invC = -c / det;
    const float invD = a / det;
    // The offset is undone through the inverted matrix: for scale 2 and tx 10, invA is 0.5 and the
    // new tx is -5, so 14 goes back to 2.
    return {invA, invB, invC, invD, -(invA * tx + invC * ty), -(invB * tx + invD * ty)};
}

}  // namespace tenfold
