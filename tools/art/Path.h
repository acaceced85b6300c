#pragma once

#include <functional>
#include <vector>

namespace tenfold::art {

struct Point {
    float x = 0.0f;
    float y = 0.0f;
};

// Closed outlines made of lines and curves, flattened to points as they are added. Every contour adds area when
// filled, whatever its direction, so overlapping parts of a shape simply unite; holes are cut with Mask::Subtract.
class Path {
public:
    using Contour = std::vector<Point>;

    Path& MoveTo(Point p);
    Path& LineTo(Point p);
    Path& QuadTo(Point control, Point end);
    Path& CubicTo(Point control1, Point control2, Point end);
    Path& Close();

    Path& AddEllipse(Point centre, float radiusX, float radiusY);
    Path& AddCircle(Point centre, float radius) { return AddEllipse(centre, radius, radius); }
    Path& AddRoundedRect(float x, float y, float width, float height, float radius);
    Path& AddPolygon(const std::vector<Point>& points);
    Path& Add(const Path& other);

    // A copy with every point mapped, e.g. to place a shape drawn in a unit box.
    Path Mapped(const std::function<Point(Point)>& map) const;
    // Maps the unit box [0,1]x[0,1] onto the given rectangle.
    Path Fitted(float x, float y, float width, float height) const;

    const std::vector<Contour>& Contours() const { return _contours; }

private:
    Point Last() const;
    std::vector<Contour> _contours;
    bool _open = false;
};

}  // namespace tenfold::art
