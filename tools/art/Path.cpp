/*
 * Builds outlines as lists of points, flattening curves into short lines as they are added.
 * MoveTo, LineTo and the curves extend the current contour, and the Add methods append finished
 * ones. The _open flag tells LineTo whether it may continue the last contour or must start
 * another.
 */
#include "art/Path.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tenfold::art {

namespace {

float Distance(Point a, Point b) { return std::hypot(b.x - a.x, b.y - a.y); }

// Enough segments that a curve looks smooth at any size it is drawn at here; shapes sketched in a unit box are
// flattened before they are scaled up, hence the generous minimum.
int SegmentsFor(float length) { return std::clamp(int(length / 1.5f), 32, 256); }

}  // namespace

// The origin stands in when there is no point yet, so a path begun without MoveTo starts at (0,
// 0).
Point Path::Last() const { return _contours.empty() || _contours.back().empty() ? Point{} : _contours.back().back(); }

Path& Path::MoveTo(Point p) {
    _contours.push_back({p});
    _open = true;
    return *this;
}

Path& Path::LineTo(Point p) {
    // After Close or an added shape, the line starts a new contour from the last point stored,
    // which is not necessarily the closed contour's first point.
    if (!_open) MoveTo(Last());
    _contours.back().push_back(p);
    return *this;
}

Path& Path::QuadTo(Point control, Point end) {
    // Must be read before the loop, because each LineTo moves Last.
    const Point start = Last();
    // The way through the control point is never shorter than the curve, so the estimate errs
    // towards more segments.
    const int segments = SegmentsFor(Distance(start, control) + Distance(control, end));
    // Starts at 1 because the start point is already in the contour; the last step has t = 1 and
    // lands on `end`.
    for (int i = 1; i <= segments; ++i) {
        const float t = float(i) / float(segments);
        const float u = 1.0f - t;
        LineTo({u * u * start.x + 2 * u * t * control.x + t * t * end.x,
            u * u * start.y + 2 * u * t * control.y + t * t * end.y});
    }
    return *this;
}

Path& Path::CubicTo(Point control1, Point control2, Point end) {
    const Point start = Last();
    const int segments = SegmentsFor(Distance(start, control1) + Distance(control1, control2) + Distance(control2, end));
    for (int i = 1; i <= segments; ++i) {
        const float t = float(i) / float(segments);
        const float u = 1.0f - t;
        const float a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
        LineTo({a * start.x + b * control1.x + c * control2.x + d * end.x,
            a * start.y + b * control1.y + c * control2.y + d * end.y});
    }
    return *this;
}

Path& Path::Close() {
    // No closing point is added; the contour simply takes no more lines.
    _open = false;
    return *this;
}

Path& Path::AddEllipse(Point centre, float radiusX, float radiusY) {
    // The larger radius sets the count for both directions. Multiplying by 4 puts points on all
    // four extremes and gives at least 128.
    const int segments = 4 * SegmentsFor(float(2 * std::numbers::pi) * std::max(radiusX, radiusY));
    Contour contour;
    for (int i = 0; i < segments; ++i) {
        const float angle = float(2 * std::numbers::pi) * float(i) / float(segments);
        contour.push_back({centre.x + radiusX * std::cos(angle), centre.y + radiusY * std::sin(angle)});
    }
    _contours.push_back(std::move(contour));
    _open = false;
    return *this;
}

Path& Path::AddRoundedRect(float x, float y, float width, float height, float radius) {
    // Arcs may at most meet in the middle of the shorter side. Width and height must not be
    // negative, as clamp needs ordered bounds.
    radius = std::clamp(radius, 0.0f, std::min(width, height) / 2);
    // A quarter circle is about 1.57 radii long, hence the 1.6.
    const int arcSegments = SegmentsFor(radius * 1.6f);
    // Arc centres run from top right through bottom right and bottom left to top left, matching
    // start angles of -90, 0, 90 and 180 degrees. Reordering them would make the outline cross
    // itself.
    const Point corners[4] = {{x + width - radius, y + radius}, {x + width - radius, y + height - radius},
        {x + radius, y + height - radius}, {x + radius, y + radius}};
    Contour contour;
    for (int corner = 0; corner < 4; ++corner) {
        const float startAngle = float(std::numbers::pi) * (-0.5f + 0.5f * float(corner));
        // Both ends of each arc are included, so the straight sides arise between one arc's last
        // point and the next one's first.
        for (int i = 0; i <= arcSegments; ++i) {
            const float angle = startAngle + float(std::numbers::pi) * 0.5f * float(i) / float(arcSegments);
            contour.push_back({corners[corner].x + radius * std::cos(angle), corners[corner].y + radius * std::sin(angle)});
        }
    }
    _contours.push_back(std::move(contour));
    _open = false;
    return *this;
}

Path& Path::AddPolygon(const std::vector<Point>& points) {
    _contours.push_back(points);
    _open = false;
    return *this;
}

Path& Path::Add(const Path& other) {
    _contours.insert(_contours.end(), other._contours.begin(), other._contours.end());
    // Later lines then start their own contour instead of extending the one just copied.
    _open = false;
    return *this;
}

// Maps the flattened points one by one, keeping contours and their order. Curves are not divided
// again, so a large enlargement keeps the original number of segments.
Path Path::Mapped(const std::function<Point(Point)>& map) const {
    Path result;
    for (const Contour& contour : _contours) {
        Contour mapped;
        mapped.reserve(contour.size());
        for (const Point& p : contour) mapped.push_back(map(p));
        result._contours.push_back(std::move(mapped));
    }
    return result;
}

// Treats coordinates as fractions of the target box and does not measure the shape: 0.5 with x =
// 10 and width = 20 lands on 20, and points outside 0 to 1 land outside the box.
Path Path::Fitted(float x, float y, float width, float height) const {
    return Mapped([=](Point p) { return Point{x + p.x * width, y + p.y * height}; });
}

}  // namespace tenfold::art
