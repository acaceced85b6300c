#pragma once

#include <functional>
#include <vector>

#include "art/Mask.h"
#include "art/Rgba.h"

namespace tenfold::art {

// An RGBA picture being drawn, kept premultiplied in floats so that layers blend and filter without fringes.
class Canvas {
public:
    // A colour for every point of the picture: solid, gradients, procedural patterns.
    using Paint = std::function<Rgba(float x, float y)>;

    Canvas() = default;
    Canvas(int width, int height) : _width(width), _height(height), _pixels(std::size_t(width) * height) {}

    int Width() const { return _width; }
    int Height() const { return _height; }

    // Straight-alpha colour of a pixel; outside the picture is transparent.
    Rgba At(int x, int y) const;
    void Set(int x, int y, const Rgba& colour);

    // Lays paint over the picture where the mask covers it.
    void Fill(const Mask& mask, const Rgba& colour);
    void Fill(const Mask& mask, const Paint& paint);
    // Lays another picture over this one with its top-left corner at (x, y).
    void Draw(const Canvas& layer, int x, int y);
    Canvas Cropped(int x, int y, int width, int height) const;
    // An area-averaged copy at another size: every source pixel counts by how much of it a target pixel covers.
    Canvas Resampled(int width, int height) const;

private:
    struct Premultiplied {
        float r = 0, g = 0, b = 0, a = 0;
    };
    void Blend(std::size_t index, const Rgba& colour, float coverage);

    int _width = 0;
    int _height = 0;
    std::vector<Premultiplied> _pixels;
};

}  // namespace tenfold::art
