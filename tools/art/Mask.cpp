/*
 * Does arithmetic on coverage, one float per pixel stored row by row. Unite, Subtract, Intersect
 * and Scale change the mask in place and return it for chaining, while Blurred, Shifted and
 * Dilated build a new one. The combining calls pair pixels by their index in the store, so both
 * masks need the same width and height to line up.
 */
#include "art/Mask.h"

#include <algorithm>
#include <cmath>

namespace tenfold::art {

// Outside the area counts as empty, which lets Shifted read beyond the edges. Ref has no such
// check.
float Mask::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return 0.0f;
    return _coverage[std::size_t(y) * _width + x];
}

// Adds coverage without passing 1: two halves give 0.5 + 0.5 - 0.25 = 0.75.
Mask& Mask::Unite(const Mask& other) {
    for (std::size_t i = 0; i < _coverage.size() && i < other._coverage.size(); ++i)
        _coverage[i] = _coverage[i] + other._coverage[i] - _coverage[i] * other._coverage[i];
    return *this;
}

// Keeps the share the other mask leaves free, so soft edges stay soft and nothing drops below 0.
Mask& Mask::Subtract(const Mask& other) {
    for (std::size_t i = 0; i < _coverage.size() && i < other._coverage.size(); ++i)
        _coverage[i] *= 1.0f - other._coverage[i];
    return *this;
}

Mask& Mask::Intersect(const Mask& other) {
    for (std::size_t i = 0; i < _coverage.size() && i < other._coverage.size(); ++i) _coverage[i] *= other._coverage[i];
    return *this;
}

Mask& Mask::Scale(float factor) {
    for (float& value : _coverage) value = std::clamp(value * factor, 0.0f, 1.0f);
    return *this;
}

void Mask::BoxBlurRows(int radius) {
    std::vector<float> row(_width);
    const float norm = 1.0f / float(2 * radius + 1);
    for (int y = 0; y < _height; ++y) {
        float* line = &_coverage[std::size_t(y) * _width];
        // The line is overwritten while the window moves, so the sums must come from an untouched
        // copy.
        std::copy(line, line + _width, row.begin());
        float sum = 0.0f;
        // Pixels beyond the edges add nothing but still count in the divisor, so shapes touching
        // the border fade there.
        for (int x = -radius; x <= radius; ++x) sum += (x >= 0 && x < _width) ? row[x] : 0.0f;
        for (int x = 0; x < _width; ++x) {
            line[x] = sum * norm;
            // Sliding the window costs one subtraction and one addition per pixel, whatever the
            // radius.
            const int leaving = x - radius, entering = x + radius + 1;
            if (leaving >= 0) sum -= row[leaving];
            if (entering < _width) sum += row[entering];
        }
    }
}

void Mask::Transpose() {
    std::vector<float> transposed(_coverage.size());
    for (int y = 0; y < _height; ++y)
        for (int x = 0; x < _width; ++x) transposed[std::size_t(x) * _height + y] = _coverage[std::size_t(y) * _width + x];
    _coverage.swap(transposed);
    std::swap(_width, _height);
}

Mask Mask::Blurred(float radius) const {
    Mask result = *this;
    // Three box passes of this width have the spread of a Gaussian with sigma = radius / 2.
    const int box = std::max(1, int(std::lround(radius / 2.0f * std::sqrt(3.0f) * 0.8f)));
    for (int pass = 0; pass < 3; ++pass) result.BoxBlurRows(box);
    // Only rows can be blurred, so the columns are turned into rows; the second transpose restores
    // the width and height.
    result.Transpose();
    for (int pass = 0; pass < 3; ++pass) result.BoxBlurRows(box);
    result.Transpose();
    return result;
}

Mask Mask::Shifted(int dx, int dy) const {
    Mask result(_width, _height);
    for (int y = 0; y < _height; ++y)
        for (int x = 0; x < _width; ++x) result.Ref(x, y) = At(x - dx, y - dy);
    return result;
}

Mask Mask::Dilated(float radius) const {
    Mask result(_width, _height);
    const int reach = int(std::ceil(radius));
    const int side = 2 * reach + 1;
    std::vector<float> falloff(std::size_t(side) * side);
    for (int oy = -reach; oy <= reach; ++oy)
        for (int ox = -reach; ox <= reach; ++ox)
            falloff[std::size_t(oy + reach) * side + (ox + reach)] =
                std::clamp(radius + 0.5f - std::hypot(float(ox), float(oy)), 0.0f, 1.0f);
    for (int y = 0; y < _height; ++y)
        for (int x = 0; x < _width; ++x) {
            const float here = At(x, y);
            if (here <= 0.0f) continue;
            // Spreading each covered pixel outwards touches only the shape's surroundings.
            for (int oy = -reach; oy <= reach; ++oy) {
                const int ty = y + oy;
                if (ty < 0 || ty >= _height) continue;
                for (int ox = -reach; ox <= reach; ++ox) {
                    const int tx = x + ox;
                    if (tx < 0 || tx >= _width) continue;
                    float& target = result.Ref(tx, ty);
                    // The maximum keeps overlapping spreads from adding up. Writing to a separate
                    // result stops grown pixels from growing again.
                    target = std::max(target, here * falloff[std::size_t(oy + reach) * side + (ox + reach)]);
                }
            }
        }
    return result;
}

}  // namespace tenfold::art
