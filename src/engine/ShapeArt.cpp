/*
 * Rasterises simple shapes into pixel images. Most shapes measure a signed distance from each
 * pixel's centre to an outline, then turn it into alpha, which gives smooth edges without
 * supersampling. Pixels a shape does not touch are skipped and stay as the image constructor left
 * them. Glow and Backdrop use the distance from the centre directly.
 */
#include "engine/ShapeArt.h"

#include <algorithm>
#include <cmath>

namespace tenfold::ShapeArt {
namespace {

// Signed distance from a point to a rounded rectangle centred at the origin (negative inside).
float RoundedBoxDistance(float px, float py, float halfW, float halfH, float radius) {
    // Symmetry folds the point into one quarter, then measures it from the centre of that corner's
    // arc. With half sizes of 10 and radius 4, the point (10, 0) gives qx 4 and qy -6, so the
    // distance is 4 + 0 - 4 = 0, right on the edge. The centre gives 0 - 6 - 4 = -10.
    const float qx = std::abs(px) - (halfW - radius);
    const float qy = std::abs(py) - (halfH - radius);
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

// Spreads the edge over one pixel: a centre half a pixel inside counts fully, one on the outline
// counts 0.5, and one half a pixel outside counts nothing.
float Coverage(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }

float SegmentDistance(float px, float py, float ax, float ay, float bx, float by) {
    const float abx = bx - ax;
    const float aby = by - ay;
    // Position of the nearest point along the segment. Clamping it to the ends is what gives a
    // thickened segment round caps. The two ends must differ, as the squared length is the
    // divisor.
    const float t = std::clamp(((px - ax) * abx + (py - ay) * aby) / (abx * abx + aby * aby), 0.0f, 1.0f);
    return std::hypot(px - (ax + abx * t), py - (ay + aby * t));
}

}  // namespace

PixelImage RoundedRect(int width, int height, float radius, ShapeFill fill, float borderWidth, Color borderColor) {
    PixelImage image(width, height);
    const float halfW = width * 0.5f;
    const float halfH = height * 0.5f;
    // A radius above half the shorter side would make the corner arcs overlap. At exactly half of
    // a square the shape becomes a circle, which Circle relies on.
    radius = std::min({radius, halfW, halfH});
    for (int y = 0; y < height; ++y) {
        // Runs from 0 on the first row to 1 on the last; a single row takes the top colour instead
        // of dividing by zero.
        const float t = height > 1 ? float(y) / float(height - 1) : 0.0f;
        const Color inner = Color::Lerp(fill.top, fill.bottom, t);
        for (int x = 0; x < width; ++x) {
            const float d = RoundedBoxDistance(x + 0.5f - halfW, y + 0.5f - halfH, halfW, halfH, radius);
            const float shape = Coverage(d);
            if (shape <= 0.0f) {
                continue;
            }
            Color color = inner;
            if (borderWidth > 0.0f) {
                // Shifting the distance moves the outline inwards, so the border lies within the
                // shape. With a width of 2, a pixel at -1 is all border, one at -2 is an even mix
                // and one at -3 is all fill.
                const float innerShare = Coverage(d + borderWidth);
                color = Color::Lerp(borderColor, inner, innerShare);
            }
            image.SetPixel(x, y, color.WithAlpha(color.a * shape));
        }
    }
    return image;
}

PixelImage SoftShadow(int width, int height, float radius, float blur, Color color) {
    PixelImage image(width, height);
    const float halfW = width * 0.5f;
    const float halfH = height * 0.5f;
    // Pulls the box in by the blur on each side to leave room for the fade, but keeps at least 1
    // so a large blur cannot turn it inside out.
    const float innerHalfW = std::max(1.0f, halfW - blur);
    const float innerHalfH = std::max(1.0f, halfH - blur);
    radius = std::min({radius, innerHalfW, innerHalfH});
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float d = RoundedBoxDistance(x + 0.5f - halfW, y + 0.5f - halfH, innerHalfW, innerHalfH, radius);
            // The fade is centred on the box's edge and `blur` wide. With a blur of 8, t is 1 at
            // distance -4, 0.5 at 0 and 0 at 4. The next line eases both ends so that no visible
            // band remains.
            const float t = std::clamp(1.0f - (d + blur * 0.5f) / blur, 0.0f, 1.0f);
            const float smooth = t * t * (3.0f - 2.0f * t);
            if (smooth > 0.0f) {
                image.SetPixel(x, y, color.WithAlpha(color.a * smooth));
            }
        }
    }
    return image;
}

PixelImage Circle(int diameter, ShapeFill fill, float borderWidth, Color borderColor) {
    return RoundedRect(diameter, diameter, diameter * 0.5f, fill, borderWidth, borderColor);
}

PixelImage Cross(int size, float thickness, Color color) {
    PixelImage image(size, size);
    // Half the bar plus one pixel keeps the round caps and their soft edge inside the image. At
    // size 32 and thickness 4 the bars run from 3 to 29 and their caps reach 1 and 31.
    const float margin = thickness * 0.5f + 1.0f;
    const float low = margin;
    const float high = float(size) - margin;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float px = x + 0.5f;
            const float py = y + 0.5f;
            // Taking the nearer bar merges both into one shape, so a translucent colour is not
            // laid on twice where they cross.
            const float d = std::min(SegmentDistance(px, py, low, low, high, high),
                                     SegmentDistance(px, py, high, low, low, high)) -
                            thickness * 0.5f;
            const float shape = Coverage(d);
            if (shape > 0.0f) {
                image.SetPixel(x, y, color.WithAlpha(color.a * shape));
            }
        }
    }
    return image;
}

PixelImage Glow(int diameter, Color color) {
    PixelImage image(diameter, diameter);
    const float radius = diameter * 0.5f;
    for (int y = 0; y < diameter; ++y) {
        for (int x = 0; x < diameter; ++x) {
            const float r = std::hypot(x + 0.5f - radius, y + 0.5f - radius) / radius;
            const float falloff = std::clamp(1.0f - r, 0.0f, 1.0f);
            if (falloff > 0.0f) {
                // Squaring the falloff gathers the light in the middle: halfway to the rim a
                // quarter of the alpha is left.
                image.SetPixel(x, y, color.WithAlpha(color.a * falloff * falloff));
            }
        }
    }
    return image;
}

PixelImage Backdrop(int width, int height, Color top, Color bottom, float vignette) {
    PixelImage image(width, height);
    for (int y = 0; y < height; ++y) {
        const float t = height > 1 ? float(y) / float(height - 1) : 0.0f;
        const Color row = Color::Lerp(top, bottom, t);
        for (int x = 0; x < width; ++x) {
            const float dx = (x + 0.5f) / width - 0.5f;
            const float dy = (y + 0.5f) / height - 0.5f;
            // The squared distance reaches 0.5 in the corners, so doubling it brings them to about
            // 1. A vignette of 0.4 leaves about 0.6 of the brightness in the corners and 0.8 at
            // the middle of each side.
            const float shade = 1.0f - vignette * std::clamp((dx * dx + dy * dy) * 2.0f, 0.0f, 1.0f);
            image.SetPixel(x, y, {row.r * shade, row.g * shade, row.b * shade, 1.0f});
        }
    }
    return image;
}

void Compose(PixelImage& target, const PixelImage& layer, int x, int y) { target.DrawOver(layer, x, y); }

SpriteBorder BorderFor(float radius) {
    // Rounds up so the whole curve falls in the unstretched corner, with one pixel to spare: a
    // radius of 12.5 gives 14.
    const float edge = std::ceil(radius) + 1.0f;
    return {edge, edge, edge, edge};
}

}  // namespace tenfold::ShapeArt
