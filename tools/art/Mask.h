#pragma once

#include <vector>

namespace tenfold::art {

// Coverage of every pixel of an area, 0..1: what a shape, a glyph or a blurred shadow covers.
class Mask {
public:
    Mask() = default;
    Mask(int width, int height, float coverage = 0.0f)
        : _width(width), _height(height), _coverage(std::size_t(width) * height, coverage) {}

    int Width() const { return _width; }
    int Height() const { return _height; }
    float At(int x, int y) const;
    float& Ref(int x, int y) { return _coverage[std::size_t(y) * _width + x]; }

    Mask& Unite(const Mask& other);
    Mask& Subtract(const Mask& other);
    Mask& Intersect(const Mask& other);
    Mask& Scale(float factor);
    // A soft copy, close to a Gaussian of the given radius (three box passes).
    Mask Blurred(float radius) const;
    // A copy moved by whole pixels; what moves in from outside is empty.
    Mask Shifted(int dx, int dy) const;
    // Pixels covered by the shape grown by about `radius` pixels (for outlines around glyphs).
    Mask Dilated(float radius) const;

private:
    void BoxBlurRows(int radius);
    void Transpose();

    int _width = 0;
    int _height = 0;
    std::vector<float> _coverage;
};

}  // namespace tenfold::art
