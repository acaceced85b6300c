/*
 * Fills outlines by scanline. EdgesOf turns contours into downward edges sorted by their top, Fill
 * sweeps the rows with a list of active edges, and each sub-row's sorted crossings become spans
 * wherever the winding is not zero. AddSpan collects the spans in two row buffers, which Fill sums
 * into pixel coverage.
 */
#include "art/Rasteriser.h"

#include <algorithm>
#include <cmath>

namespace tenfold::art {

namespace {

constexpr int kSubRows = 16;

struct Edge {
    float x0, y0, x1, y1;
    int direction;
};

struct Crossing {
    float x;
    int direction;
};

// Shoelace formula; the caller uses just the sign, which tells which way round the contour runs.
float SignedArea(const Path::Contour& contour) {
    float area = 0.0f;
    for (std::size_t i = 0; i < contour.size(); ++i) {
        const Point& a = contour[i];
        const Point& b = contour[(i + 1) % contour.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return area / 2;
}

// Every contour is taken as if it ran the same way round, so all of them add area.
std::vector<Edge> EdgesOf(const Path& path) {
    std::vector<Edge> edges;
    for (const Path::Contour& contour : path.Contours()) {
        if (contour.size() < 3) continue;
        // Reversing a contour flips both this sign and each edge's own direction, so their product
        // stays the same. Overlapping shapes then wind 1, 2, 1 and never cancel to a hole.
        const int orientation = SignedArea(contour) >= 0 ? 1 : -1;
        for (std::size_t i = 0; i < contour.size(); ++i) {
            const Point& a = contour[i];
            const Point& b = contour[(i + 1) % contour.size()];
            // Level edges cross no sub-row, and would divide by zero in the crossing formula.
            if (a.y == b.y) continue;
            const int direction = (b.y > a.y ? 1 : -1) * orientation;
            if (a.y < b.y)
                edges.push_back({a.x, a.y, b.x, b.y, direction});
            else
                edges.push_back({b.x, b.y, a.x, a.y, direction});
        }
    }
    std::sort(edges.begin(), edges.end(), [](const Edge& l, const Edge& r) { return l.y0 < r.y0; });
    return edges;
}

// Partly covered end pixels go to cover, and whole pixels between them to runs as a start and a
// stop, so a long span costs no more than a short one. A span from 1.25 to 4.5 adds 0.75 of the
// weight to pixel 1, all of it to pixels 2 and 3, and 0.5 to pixel 4.
void AddSpan(float from, float to, float weight, std::vector<float>& cover, std::vector<float>& runs, int width) {
    from = std::clamp(from, 0.0f, float(width));
    to = std::clamp(to, 0.0f, float(width));
    if (to <= from) return;
    const int first = int(from), last = int(to);
    if (first == last) {
        cover[first] += (to - from) * weight;
        return;
    }
    cover[first] += (float(first + 1) - from) * weight;
    runs[first + 1] += weight;
    runs[last] -= weight;
    if (last < width) cover[last] += (to - float(last)) * weight;
}

}  // namespace

Mask Rasteriser::Fill(const Path& path, int width, int height) {
    Mask mask(width, height);
    const std::vector<Edge> edges = EdgesOf(path);
    // The spare slots take the stop mark of a span that ends exactly at the right edge.
    std::vector<float> cover(width + 1), runs(width + 2);
    std::vector<const Edge*> active;
    std::vector<Crossing> crossings;
    std::size_t nextEdge = 0;
    for (int row = 0; row < height; ++row) {
        const float rowTop = float(row), rowBottom = float(row + 1);
        while (nextEdge < edges.size() && edges[nextEdge].y0 < rowBottom) active.push_back(&edges[nextEdge++]);
        // Edges enter in order of y0 and leave once they end above this row, so nextEdge never has
        // to go back.
        std::erase_if(active, [&](const Edge* e) { return e->y1 <= rowTop; });
        if (active.empty()) continue;
        std::fill(cover.begin(), cover.end(), 0.0f);
        std::fill(runs.begin(), runs.end(), 0.0f);
        for (int sub = 0; sub < kSubRows; ++sub) {
            const float y = rowTop + (float(sub) + 0.5f) / kSubRows;
            crossings.clear();
            // The lower end is excluded, so a corner shared by two edges counts once, not twice.
            for (const Edge* e : active)
                if (y >= e->y0 && y < e->y1)
                    crossings.push_back({e->x0 + (y - e->y0) / (e->y1 - e->y0) * (e->x1 - e->x0), e->direction});
            std::sort(crossings.begin(), crossings.end(), [](const Crossing& l, const Crossing& r) { return l.x < r.x; });
            int winding = 0;
            for (std::size_t i = 0; i + 1 < crossings.size(); ++i) {
                winding += crossings[i].direction;
                if (winding != 0) AddSpan(crossings[i].x, crossings[i + 1].x, 1.0f / kSubRows, cover, runs, width);
            }
        }
        // The running sum turns the start and stop marks back into whole-pixel weights.
        float run = 0.0f;
        for (int x = 0; x < width; ++x) {
            run += runs[x];
            mask.Ref(x, row) = std::clamp(cover[x] + run, 0.0f, 1.0f);
        }
    }
    return mask;
}

}  // namespace tenfold::art
