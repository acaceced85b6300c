/*
 * Turns inside tests into anti-aliased pixels. The factory functions draw nothing: each returns a
 * closure that holds its own copy of the geometry, so a shape can be kept, combined through Union
 * and Minus, and filled more than once. Fill is where a shape meets the picture, and
 * FillWithShadow is three calls of it. Every fill blends over what is already there, so the order
 * of calls decides what lies on top.
 */
#include "board/buttons/IconPainter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tenfold {
namespace {

constexpr int kSamples = 4;

float Radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180.0f; }

// Turns the point about the origin. With y down, a positive angle is clockwise on screen: {1, 0}
// turned by 90 degrees becomes {0, 1}, which is below.
Vector2 Turn(Vector2 point, float degrees) {
    const float c = std::cos(Radians(degrees));
    const float s = std::sin(Radians(degrees));
    return {point.x * c - point.y * s, point.x * s + point.y * c};
}

}  // namespace

void IconPainter::Fill(const Shape& shape, Color color) {
    const int size = Size();
    // The shape at every pixel corner first: a pixel whose four corners agree lies wholly inside or outside (the
    // glyphs have no parts thinner than a pixel), so only the pixels on an edge are sampled finely.
    std::vector<char> corners(std::size_t(size + 1) * std::size_t(size + 1));
    // The corner grid is one wider and one taller than the picture, because pixel x needs the
    // corners x and x + 1. Neighbouring pixels share corners, so each corner is tested once.
    for (int y = 0; y <= size; ++y) {
        for (int x = 0; x <= size; ++x) {
            corners[std::size_t(y) * std::size_t(size + 1) + std::size_t(x)] = shape(float(x), float(y)) ? 1 : 0;
        }
    }
    auto corner = [&corners, size](int x, int y) {
        return corners[std::size_t(y) * std::size_t(size + 1) + std::size_t(x)];
    };
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const int sum = corner(x, y) + corner(x + 1, y) + corner(x, y + 1) + corner(x + 1, y + 1);
            float coverage = sum == 4 ? 1.0f : 0.0f;
            // From 1 to 3 corners inside means the edge crosses this pixel. The samples sit at the
            // centres of a 4 by 4 grid, at offsets 0.125, 0.375, 0.625 and 0.875, and 6 hits of 16
            // give a coverage of 0.375.
            if (sum != 0 && sum != 4) {
                int hits = 0;
                for (int sy = 0; sy < kSamples; ++sy) {
                    for (int sx = 0; sx < kSamples; ++sx) {
                        hits += shape(x + (sx + 0.5f) / kSamples, y + (sy + 0.5f) / kSamples) ? 1 : 0;
                    }
                }
                coverage = float(hits) / float(kSamples * kSamples);
            }
            if (coverage > 0.0f) {
                // Coverage scales the colour's own alpha, so a half-transparent colour on a
                // half-covered pixel is blended at 0.25.
                _image.BlendPixel(x, y, color.WithAlpha(color.a * coverage));
            }
        }
    }
}

// Testing at y - drop moves the copy down: with a drop of 6, the pixel at y 20 asks the shape
// about y 14. The shadows have to be filled first, or they would darken the glyph itself.
void IconPainter::FillWithShadow(const Shape& shape, Color color, float drop, Color shadow) {
    // Two offset copies make the shadow's edge softer than one would.
    Fill([&shape, drop](float x, float y) { return shape(x, y - drop); }, shadow.WithAlpha(shadow.a * 0.5f));
    Fill([&shape, drop](float x, float y) { return shape(x, y - drop * 0.5f); }, shadow.WithAlpha(shadow.a * 0.5f));
    Fill(shape, color);
}

IconPainter::Shape IconPainter::Circle(Vector2 centre, float radius) {
    return [=](float x, float y) { return std::hypot(x - centre.x, y - centre.y) <= radius; };
}

IconPainter::Shape IconPainter::Ring(Vector2 centre, float inner, float outer) {
    return [=](float x, float y) {
        const float d = std::hypot(x - centre.x, y - centre.y);
        return d >= inner && d <= outer;
    };
}

// The angle test needs atan2's result, which lies between -180 and 180, brought into the caller's
// range. Angles are raised by full turns but not lowered, so the range has to start at -180 or
// above. It may run past 360: for an arc from 300 to 420, a point at 30 degrees is raised to 390
// and counts as inside.
IconPainter::Shape IconPainter::Arc(Vector2 centre, float inner, float outer, float fromDegrees, float toDegrees) {
    return [=](float x, float y) {
        const float d = std::hypot(x - centre.x, y - centre.y);
        if (d < inner || d > outer) {
            return false;
        }
        float angle = std::atan2(y - centre.y, x - centre.x) * 180.0f / std::numbers::pi_v<float>;
        while (angle < fromDegrees) {
            angle += 360.0f;
        }
        return angle <= toDegrees;
    };
}

// Measures the distance to the nearest point of the segment. Clamping t to the segment makes the
// ends round, and equal end points give a plain circle instead of a division by zero.
IconPainter::Shape IconPainter::Capsule(Vector2 from, Vector2 to, float radius) {
    return [=](float x, float y) {
        const Vector2 along = to - from;
        const float lengthSquared = along.x * along.x + along.y * along.y;
        const float t = lengthSquared > 0.0f
                            ? std::clamp(((x - from.x) * along.x + (y - from.y) * along.y) / lengthSquared, 0.0f, 1.0f)
                            : 0.0f;
        return std::hypot(x - (from.x + along.x * t), y - (from.y + along.y * t)) <= radius;
    };
}

IconPainter::Shape IconPainter::Polygon(std::vector<Vector2> points) {
    return [points = std::move(points)](float x, float y) {
        // Even-odd crossing test.
        bool inside = false;
        // j trails i by one and starts at the last point, so the closing edge is tested too. An
        // empty list skips the loop and contains nothing.
        for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
            const Vector2 a = points[i];
            const Vector2 b = points[j];
            // The first half holds only when the edge's ends lie on different sides of the row,
            // which also keeps b.y - a.y from being zero in the division.
            if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) {
                inside = !inside;
            }
        }
        return inside;
    };
}

// Outer and inner corners alternate, 180 / points degrees apart. Five tips give ten corners at
// -90, -54, -18 and so on, where -90 is straight up because y points down.
IconPainter::Shape IconPainter::Star(Vector2 centre, int points, float outer, float inner, float turnDegrees) {
    std::vector<Vector2> corners;
    for (int i = 0; i < points * 2; ++i) {
        const float radius = i % 2 == 0 ? outer : inner;
        const float angle = Radians(turnDegrees - 90.0f + 180.0f * float(i) / float(points));
        corners.push_back({centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)});
    }
    return Polygon(std::move(corners));
}

// Turns the point back instead of the box, then takes the signed distance to the rounded outline.
// The radius lies within halfSize: with halfSize {20, 10} and radius 4, local point {19, 0} gives
// 3 - 4 = -1 and is inside, while {19, 9} gives about 4.24 - 4 and falls outside the rounded
// corner.
IconPainter::Shape IconPainter::Box(Vector2 centre, Vector2 halfSize, float radius, float turnDegrees) {
    return [=](float x, float y) {
        const Vector2 local = Turn({x - centre.x, y - centre.y}, -turnDegrees);
        const float qx = std::abs(local.x) - (halfSize.x - radius);
        const float qy = std::abs(local.y) - (halfSize.y - radius);
        const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
        return outside + std::min(std::max(qx, qy), 0.0f) - radius <= 0.0f;
    };
}

// An empty list gives a shape that covers nothing.
IconPainter::Shape IconPainter::Union(std::vector<Shape> shapes) {
    return [shapes = std::move(shapes)](float x, float y) {
        return std::any_of(shapes.begin(), shapes.end(), [x, y](const Shape& shape) { return shape(x, y); });
    };
}

IconPainter::Shape IconPainter::Minus(Shape shape, Shape cut) {
    return [shape = std::move(shape), cut = std::move(cut)](float x, float y) { return shape(x, y) && !cut(x, y); };
}

}  // namespace tenfold
