#pragma once

#include <functional>
#include <vector>

#include "engine/Color.h"
#include "engine/PixelImage.h"
#include "engine/Vector2.h"

namespace tenfold {

// Paints smooth glyphs into a square picture: each shape is an inside test in pixel coordinates (y down), sampled
// four by four per pixel so edges come out anti-aliased.
class IconPainter {
public:
    using Shape = std::function<bool(float x, float y)>;

    explicit IconPainter(int size) : _image(size, size) {}

    // Lays the shape over the picture in one colour.
    void Fill(const Shape& shape, Color color);
    // The shape in its colour over a soft darker copy of itself a little lower, as glyphs on a button face.
    void FillWithShadow(const Shape& shape, Color color, float drop, Color shadow);

    const PixelImage& Image() const { return _image; }
    int Size() const { return _image.Width(); }

    static Shape Circle(Vector2 centre, float radius);
    static Shape Ring(Vector2 centre, float inner, float outer);
    // Part of a ring between two angles in degrees, clockwise on screen from the right-hand axis.
    static Shape Arc(Vector2 centre, float inner, float outer, float fromDegrees, float toDegrees);
    static Shape Capsule(Vector2 from, Vector2 to, float radius);
    static Shape Polygon(std::vector<Vector2> points);
    // A star of `points` tips between the two radii, the first tip straight up.
    static Shape Star(Vector2 centre, int points, float outer, float inner, float turnDegrees = 0.0f);
    // A rounded box turned about its centre.
    static Shape Box(Vector2 centre, Vector2 halfSize, float radius, float turnDegrees = 0.0f);
    static Shape Union(std::vector<Shape> shapes);
    static Shape Minus(Shape shape, Shape cut);

private:
    PixelImage _image;
};

}  // namespace tenfold
