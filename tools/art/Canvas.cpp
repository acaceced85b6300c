/*
 * Stores pixels with colour already multiplied by alpha and converts only at the border: Set
 * multiplies, At divides back. Fill turns a mask and a paint into per-pixel coverage and colour
 * for Blend, while Draw combines two pictures whose pixels are both in the stored form. Cropped
 * and Resampled leave the picture as it is and return a new one.
 */
#include "art/Canvas.h"

#include <algorithm>
#include <cmath>

namespace tenfold::art {

namespace {

struct Weight {
    int index;
    float amount;
};

// For each target position along one axis, the source pixels it covers and by how much.
std::vector<std::vector<Weight>> AreaWeights(int sourceSize, int targetSize) {
    std::vector<std::vector<Weight>> weights(targetSize);
    // Source pixels per target pixel. Going from 3 to 2 gives 1.5: target 0 spans 0 to 1.5 and
    // takes pixel 0 with 1/1.5 = 0.667 and pixel 1 with 0.5/1.5 = 0.333. The shares of one target
    // add up to 1 apart from rounding, so brightness is kept.
    const float scale = float(sourceSize) / float(targetSize);
    for (int t = 0; t < targetSize; ++t) {
        const float from = float(t) * scale, to = float(t + 1) * scale;
        for (int s = int(from); s < sourceSize && float(s) < to; ++s) {
            const float overlap = std::min(to, float(s + 1)) - std::max(from, float(s));
            if (overlap > 0) weights[t].push_back({s, overlap / scale});
        }
    }
    return weights;
}

}  // namespace

Rgba Canvas::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return {0, 0, 0, 0};
    const Premultiplied& p = _pixels[std::size_t(y) * _width + x];
    // A fully transparent pixel has no colour to recover, and dividing by its alpha would give no
    // usable number.
    if (p.a <= 0.0f) return {0, 0, 0, 0};
    return {p.r / p.a, p.g / p.a, p.b / p.a, p.a};
}

// Replaces the pixel, alpha included, instead of blending over it; a position outside the picture
// is ignored.
void Canvas::Set(int x, int y, const Rgba& colour) {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return;
    _pixels[std::size_t(y) * _width + x] = {colour.r * colour.a, colour.g * colour.a, colour.b * colour.a, colour.a};
}

// Coverage scales the alpha, so a half-covered edge pixel in an opaque colour mixes half and half
// with what lies below. The index is not checked here; callers must keep it within the picture.
void Canvas::Blend(std::size_t index, const Rgba& colour, float coverage) {
    const float alpha = std::clamp(colour.a * coverage, 0.0f, 1.0f);
    if (alpha <= 0.0f) return;
    Premultiplied& p = _pixels[index];
    p.r = colour.r * alpha + p.r * (1 - alpha);
    p.g = colour.g * alpha + p.g * (1 - alpha);
    p.b = colour.b * alpha + p.b * (1 - alpha);
    p.a = alpha + p.a * (1 - alpha);
}

void Canvas::Fill(const Mask& mask, const Rgba& colour) {
    Fill(mask, [&colour](float, float) { return colour; });
}

void Canvas::Fill(const Mask& mask, const Paint& paint) {
    // Mask and picture share their top-left corner, and anything beyond the smaller of the two is
    // left untouched.
    const int width = std::min(_width, mask.Width()), height = std::min(_height, mask.Height());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const float coverage = mask.At(x, y);
            // Paint is asked at the pixel's centre, hence the half, and not at all where the mask
            // is empty.
            if (coverage > 0.0f) Blend(std::size_t(y) * _width + x, paint(float(x) + 0.5f, float(y) + 0.5f), coverage);
        }
}

void Canvas::Draw(const Canvas& layer, int x, int y) {
    for (int ly = 0; ly < layer._height; ++ly) {
        const int ty = y + ly;
        if (ty < 0 || ty >= _height) continue;
        for (int lx = 0; lx < layer._width; ++lx) {
            const int tx = x + lx;
            if (tx < 0 || tx >= _width) continue;
            const Premultiplied& s = layer._pixels[std::size_t(ly) * layer._width + lx];
            Premultiplied& d = _pixels[std::size_t(ty) * _width + tx];
            // The layer's colour already contains its alpha, so it is added as it is; multiplying
            // again would darken soft edges.
            d = {s.r + d.r * (1 - s.a), s.g + d.g * (1 - s.a), s.b + d.b * (1 - s.a), s.a + d.a * (1 - s.a)};
        }
    }
}

Canvas Canvas::Cropped(int x, int y, int width, int height) const {
    Canvas result(width, height);
    for (int ty = 0; ty < height; ++ty)
        for (int tx = 0; tx < width; ++tx) {
            // The cut may reach past the picture, even to negative positions; those pixels keep
            // their transparent default.
            const int sx = x + tx, sy = y + ty;
            if (sx >= 0 && sy >= 0 && sx < _width && sy < _height)
                result._pixels[std::size_t(ty) * width + tx] = _pixels[std::size_t(sy) * _width + sx];
        }
    return result;
}

// Width and height are handled in two passes, which costs far fewer reads than visiting a full
// rectangle per target pixel. Averaging the premultiplied values keeps transparent pixels from
// tinting their neighbours.
Canvas Canvas::Resampled(int width, int height) const {
    const auto columns = AreaWeights(_width, width);
    const auto rows = AreaWeights(_height, height);
    Canvas horizontal(width, _height);
    for (int y = 0; y < _height; ++y)
        for (int x = 0; x < width; ++x) {
            Premultiplied sum;
            for (const Weight& w : columns[x]) {
                const Premultiplied& p = _pixels[std::size_t(y) * _width + w.index];
                sum = {sum.r + p.r * w.amount, sum.g + p.g * w.amount, sum.b + p.b * w.amount, sum.a + p.a * w.amount};
            }
            horizontal._pixels[std::size_t(y) * width + x] = sum;
        }
    Canvas result(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            Premultiplied sum;
            for (const Weight& w : rows[y]) {
                // In this pass the weight's index is a row of the intermediate picture, which
                // already has the target width.
                const Premultiplied& p = horizontal._pixels[std::size_t(w.index) * width + x];
                sum = {sum.r + p.r * w.amount, sum.g + p.g * w.amount, sum.b + p.b * w.amount, sum.a + p.a * w.amount};
            }
            result._pixels[std::size_t(y) * width + x] = sum;
        }
    return result;
}

}  // namespace tenfold::art
