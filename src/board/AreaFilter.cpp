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

std::vector<Span> Spans(int sourceSize, int targetSize) {
    std::vector<Span> spans(static_cast<std::size_t>(targetSize));
    const double step = double(sourceSize) / double(targetSize);
    for (int i = 0; i < targetSize; ++i) {
        const double begin = i * step;
        const double end = std::min(double(sourceSize), begin + step);
        Span& span = spans[std::size_t(i)];
        span.first = static_cast<int>(std::floor(begin));
        for (int s = span.first; s < end; ++s) {
            const double covered = std::min(end, double(s + 1)) - std::max(begin, double(s));
            span.weights.push_back(static_cast<float>(covered / step));
        }
    }
    return spans;
}

}  // namespace

PixelImage AreaFilter(const PixelImage& source, int width, int height) {
    if (source.IsEmpty() || width <= 0 || height <= 0) {
        return {};
    }
    const int sourceWidth = source.Width();
    const std::vector<std::uint8_t>& bytes = source.Bytes();
    // Rows first: each source row shrunk to the target width, premultiplied.
    const std::vector<Span> columns = Spans(sourceWidth, width);
    std::vector<float> rows(std::size_t(width) * source.Height() * 4, 0.0f);
    for (int y = 0; y < source.Height(); ++y) {
        for (int x = 0; x < width; ++x) {
            const Span& span = columns[std::size_t(x)];
            float sum[4] = {0, 0, 0, 0};
            for (std::size_t k = 0; k < span.weights.size(); ++k) {
                const std::uint8_t* pixel = &bytes[(std::size_t(y) * sourceWidth + span.first + k) * 4];
                const float alpha = pixel[3] / 255.0f * span.weights[k];
                sum[0] += pixel[0] * alpha;
                sum[1] += pixel[1] * alpha;
                sum[2] += pixel[2] * alpha;
                sum[3] += alpha;
            }
            std::copy(sum, sum + 4, &rows[(std::size_t(y) * width + x) * 4]);
        }
    }
    PixelImage target(width, height);
    const std::vector<Span> lines = Spans(source.Height(), height);
    for (int y = 0; y < height; ++y) {
        const Span& span = lines[std::size_t(y)];
        for (int x = 0; x < width; ++x) {
            float sum[4] = {0, 0, 0, 0};
            for (std::size_t k = 0; k < span.weights.size(); ++k) {
                const float* pixel = &rows[((span.first + k) * width + std::size_t(x)) * 4];
                for (int c = 0; c < 4; ++c) {
                    sum[c] += pixel[c] * span.weights[k];
                }
            }
            const float alpha = sum[3];
            if (alpha <= 0.0f) {
                continue;
            }
            target.SetPixel(x, y, Color{sum[0] / alpha / 255.0f, sum[1] / alpha / 255.0f, sum[2] / alpha / 255.0f,
                                        std::min(1.0f, alpha)});
        }
    }
    return target;
}

}  // namespace tenfold
