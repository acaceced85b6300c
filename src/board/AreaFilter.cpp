/*
 * Shrinks pictures with a box filter split by axis. For each axis a table is made of the source
 * pixels every output pixel covers and their shares; one pass then narrows the rows and a second
 * blends those rows into the output lines. Colour is summed multiplied by alpha and divided out at
 * the end. Shrinking a whole picture is the placed case with the sprite lying at 0, 0 and filling
 * the picture.
 */
#include "board/AreaFilter.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace tenfold {
namespace {

// For one output row or column: the source pixels it covers and how much of each.
struct Span {
    int first = 0;
    std::vector<float> weights;
};

// The output pixels along one axis that a run of `length` source pixels covers when it starts at `origin` in a
// picture of `pictureSize` pixels shrunk to `targetSize`; `first` of each span counts from the run's start.
struct Spans {
    int firstOutput = 0;
    std::vector<Span> spans;
};

// Example: a run of 4 pixels at origin 3 in a picture of 10 shrunk to 4 has a step of 2.5, so it
// touches outputs 1 and 2. Output 1 covers 2.5 to 5, which takes run pixels 0 and 1 at 0.4 each.
Spans MakeSpans(int origin, int length, int pictureSize, int targetSize) {
    Spans result;
    const double step = double(pictureSize) / double(targetSize);
    result.firstOutput = std::max(0, static_cast<int>(std::floor(origin / step)));
    const int endOutput = std::min(targetSize, static_cast<int>(std::ceil((origin + length) / step)));
    for (int i = result.firstOutput; i < endOutput; ++i) {
        const double begin = i * step;
        const double end = std::min(double(pictureSize), begin + step);
        Span span;
        span.first = std::max(0, static_cast<int>(std::floor(begin)) - origin);
        for (int s = span.first; s < length && origin + s < end; ++s) {
            const double covered = std::min(end, double(origin + s + 1)) - std::max(begin, double(origin + s));
            // Divided by the full step, not by what the run covers: in the example the weights add
            // up to 0.8, and the missing 0.2 makes the edge pixel partly transparent.
            span.weights.push_back(static_cast<float>(covered / step));
        }
        result.spans.push_back(std::move(span));
    }
    return result;
}

}  // namespace

PixelImage AreaFilter(const PixelImage& source, int width, int height) {
    if (source.IsEmpty() || width <= 0 || height <= 0) {
        return {};
    }
    // The empty deleter lets the sprite borrow the caller's picture without owning it, which holds
    // only because the sprite ends with this call.
    const PictureSprite whole{std::shared_ptr<const PixelImage>(&source, [](const PixelImage*) {}), 0, 0,
                              source.Width(), source.Height()};
    return AreaFilterPlaced(whole, 0, 0, source.Width(), source.Height(), width, height).image;
}

PlacedPicture AreaFilterPlaced(const PictureSprite& sprite, int artX, int artY, int artWidth, int artHeight, int width,
                               int height) {
    if (!sprite.IsValid() || width <= 0 || height <= 0 || artWidth <= 0 || artHeight <= 0) {
        return {};
    }
    const Spans columns = MakeSpans(artX, sprite.width, artWidth, width);
    const Spans lines = MakeSpans(artY, sprite.height, artHeight, height);
    const int outWidth = int(columns.spans.size());
    const int outHeight = int(lines.spans.size());
    // A sprite wholly outside the picture has no spans on some axis.
    if (outWidth == 0 || outHeight == 0) {
        return {};
    }
    const int sourceWidth = sprite.image->Width();
    const std::vector<std::uint8_t>& bytes = sprite.image->Bytes();
    // Rows first: each source row of the sprite shrunk to the output width, premultiplied.
    std::vector<float> rows(std::size_t(outWidth) * sprite.height * 4, 0.0f);
    for (int y = 0; y < sprite.height; ++y) {
        const std::uint8_t* row = &bytes[(std::size_t(sprite.y + y) * sourceWidth + sprite.x) * 4];
        for (int x = 0; x < outWidth; ++x) {
            const Span& span = columns.spans[std::size_t(x)];
            float sum[4] = {0, 0, 0, 0};
            for (std::size_t k = 0; k < span.weights.size(); ++k) {
                const std::uint8_t* pixel = &row[(span.first + k) * 4];
                // Alpha runs from 0 to 1 while the colour sums stay on the 0 to 255 scale, hence
                // the extra division by 255 at the end.
                const float alpha = pixel[3] / 255.0f * span.weights[k];
                sum[0] += pixel[0] * alpha;
                sum[1] += pixel[1] * alpha;
                sum[2] += pixel[2] * alpha;
                sum[3] += alpha;
            }
            std::copy(sum, sum + 4, &rows[(std::size_t(y) * outWidth + x) * 4]);
        }
    }
    PlacedPicture placed{PixelImage(outWidth, outHeight), columns.firstOutput, lines.firstOutput};
    for (int y = 0; y < outHeight; ++y) {
        const Span& span = lines.spans[std::size_t(y)];
        for (int x = 0; x < outWidth; ++x) {
            float sum[4] = {0, 0, 0, 0};
            for (std::size_t k = 0; k < span.weights.size(); ++k) {
                const float* pixel = &rows[((span.first + k) * outWidth + std::size_t(x)) * 4];
                for (int c = 0; c < 4; ++c) {
                    sum[c] += pixel[c] * span.weights[k];
                }
            }
            const float alpha = sum[3];
            // Skipping empty pixels also avoids dividing by zero below.
            if (alpha <= 0.0f) {
                continue;
            }
            placed.image.SetPixel(x, y,
                                  Color{sum[0] / alpha / 255.0f, sum[1] / alpha / 255.0f, sum[2] / alpha / 255.0f,
                                        std::min(1.0f, alpha)});
        }
    }
    return placed;
}

}  // namespace tenfold
