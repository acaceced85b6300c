/*
 * Compares the draw calls of the frame being prepared with those of the frame on screen and turns
 * the differences into a short list of pixel rectangles. A pass starts with BeginRecording and
 * adds its calls with Record; Damaged then compares the two lists, and Shown makes the recorded
 * list the one on screen. Damaged has to be asked before Shown, which empties the recorded list.
 */
#include "engine/FrameDamage.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace tenfold {
namespace {

using Position = std::pair<std::uint64_t, std::size_t>;

float Area(const Rect& rect) { return rect.width * rect.height; }

Rect Union(const Rect& a, const Rect& b) {
    const float left = std::min(a.x, b.x);
    const float top = std::min(a.y, b.y);
    return {left, top, std::max(a.x + a.width, b.x + b.width) - left, std::max(a.y + a.height, b.y + b.height) - top};
}

bool Within(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

// The comparisons are strict, so rectangles that merely share an edge do not overlap and stay
// separate.
bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Out to whole pixels, within the screen.
Rect WholePixels(const Rect& rect, const Rect& screen) {
    // Rounding outwards keeps partly covered pixels: x 10.2 with width 5.5 becomes 10 to 16. A
    // rectangle wholly off the screen would get a negative size, which the last line turns into
    // zero.
    const float left = std::max(std::floor(rect.x), screen.x);
    const float top = std::max(std::floor(rect.y), screen.y);
    const float right = std::min(std::ceil(rect.x + rect.width), screen.x + screen.width);
    const float bottom = std::min(std::ceil(rect.y + rect.height), screen.y + screen.height);
    return {left, top, std::max(right - left, 0.0f), std::max(bottom - top, 0.0f)};
}

// Adds a rectangle, joining it with every one it overlaps, so the list never overlaps itself.
void AddJoined(std::vector<Rect>& rects, Rect rect) {
    for (std::size_t i = 0; i < rects.size();) {
        if (Overlap(rects[i], rect)) {
            rect = Union(rect, rects[i]);
            // Order in the list does not matter, so the last entry fills the gap. The search
            // restarts because the grown rectangle may now overlap entries it had already passed;
            // it ends because each join shortens the list.
            rects[i] = rects.back();
            rects.pop_back();
            i = 0;
        } else {
            ++i;
        }
    }
    rects.push_back(rect);
}

// Joins the two whose joined rectangle wastes the fewest pixels.
void JoinClosestPair(std::vector<Rect>& rects) {
    // Needs at least two rectangles in the list, which the caller's limit guarantees.
    std::size_t bestA = 0;
    std::size_t bestB = 1;
    float bestWaste = std::numeric_limits<float>::max();
    for (std::size_t a = 0; a < rects.size(); ++a) {
        for (std::size_t b = a + 1; b < rects.size(); ++b) {
            // Two 10 by 10 squares at x 0 and x 30 join into 40 by 10, which wastes 400 - 100 -
            // 100 = 200 pixels.
            const float waste = Area(Union(rects[a], rects[b])) - Area(rects[a]) - Area(rects[b]);
            if (waste < bestWaste) {
                bestWaste = waste;
                bestA = a;
                bestB = b;
            }
        }
    }
    const Rect joined = Union(rects[bestA], rects[bestB]);
    // The later index goes first; erasing bestA first would shift bestB by one.
    rects.erase(rects.begin() + std::ptrdiff_t(bestB));
    rects.erase(rects.begin() + std::ptrdiff_t(bestA));
    // The joined rectangle may reach over a third one, so it is added through AddJoined. Either
    // way the list ends up at least one shorter.
    AddJoined(rects, joined);
}

std::vector<Position> Positions(const auto& calls) {
    std::vector<Position> positions;
    positions.reserve(calls.size());
    for (std::size_t i = 0; i < calls.size(); ++i) {
        positions.emplace_back(calls[i].what, i);
    }
    // Sorting by fingerprint and then by place lets NextPlace find the next occurrence with a
    // binary search.
    std::sort(positions.begin(), positions.end());
    return positions;
}

// The first place at or after `from` where a call drawing `what` lies, or none.
std::size_t NextPlace(const std::vector<Position>& positions, std::uint64_t what, std::size_t from) {
    const auto it = std::lower_bound(positions.begin(), positions.end(), Position{what, from});
    return it != positions.end() && it->first == what ? it->second : std::numeric_limits<std::size_t>::max();
}

}  // namespace

void FrameDamage::BeginRecording() { _recorded.clear(); }

void FrameDamage::Record(std::uint64_t call, const Rect& bounds, bool wholeOnly) {
    // A call with empty bounds touches no pixel, so it takes no part in the comparison.
    if (bounds.width > 0.0f && bounds.height > 0.0f) {
        _recorded.push_back(Call{call, bounds, wholeOnly});
    }
}

void FrameDamage::Shown() {
    // Swapping lets both lists keep their buffers from frame to frame.
    _shown.swap(_recorded);
    _recorded.clear();
    _hasShown = true;
}

void FrameDamage::Unshared(std::vector<Rect>& rects) const {
    // A common subsequence of the two lists, found greedily: where they part, the shorter way to meet again wins.
    // Any common subsequence gives a right answer; a longer one only a smaller damage.
    const std::vector<Position> placesBefore = Positions(_shown);
    const std::vector<Position> placesNow = Positions(_recorded);
    constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();
    std::size_t before = 0;
    std::size_t now = 0;
    while (before < _shown.size() && now < _recorded.size()) {
        if (_shown[before] == _recorded[now]) {
            ++before;
            ++now;
            continue;
        }
        // With A B C shown and A X B C recorded, the lists part at B and X. B comes again one
        // place on and X nowhere, so only the bounds of X are damaged and the lists meet again at
        // B.
        const std::size_t againNow = NextPlace(placesNow, _shown[before].what, now);
        const std::size_t againBefore = NextPlace(placesBefore, _recorded[now].what, before);
        // Neither call comes again in the other list, so both areas change: one loses its old
        // drawing, the other gains a new one.
        if (againNow == kNone && againBefore == kNone) {
            rects.push_back(_shown[before++].bounds);
            rects.push_back(_recorded[now++].bounds);
        } else if (againBefore == kNone || (againNow != kNone && againNow - now <= againBefore - before)) {
            while (now < againNow) {
                rects.push_back(_recorded[now++].bounds);
            }
        } else {
            while (before < againBefore) {
                rects.push_back(_shown[before++].bounds);
            }
        }
    }
    // Once one list has run out, whatever remains in the other has no partner and is damage.
    for (; before < _shown.size(); ++before) {
        rects.push_back(_shown[before].bounds);
    }
    for (; now < _recorded.size(); ++now) {
        rects.push_back(_recorded[now].bounds);
    }
}

void FrameDamage::TakeInWholeOnlyCalls(std::vector<Rect>& rects, const Rect& screen) const {
    // Taking in one call can make a rectangle cut through another that was clear of it before, so
    // the passes repeat until one changes nothing.
    for (bool grown = true; grown;) {
        grown = false;
        for (const Call& call : _recorded) {
            if (!call.wholeOnly) {
                continue;
            }
            const Rect pixels = WholePixels(call.bounds, screen);
            // A rectangle from x 0 to 10 cuts a call from 5 to 15 on the same rows, and the two
            // become 0 to 15. A call that no rectangle touches is left alone.
            const bool cut = std::any_of(rects.begin(), rects.end(), [&](const Rect& rect) {
                return Overlap(rect, pixels) && !Within(pixels, rect);
            });
            if (cut) {
                AddJoined(rects, pixels);
                grown = true;
            }
        }
    }
}

bool FrameDamage::Damaged(std::vector<Rect>& rects, const Rect& screen) const {
    rects.clear();
    if (!_hasShown) {
        return false;
    }
    std::vector<Rect> unshared;
    Unshared(unshared);
    for (const Rect& bounds : unshared) {
        const Rect pixels = WholePixels(bounds, screen);
        if (Area(pixels) > 0.0f) {
            AddJoined(rects, pixels);
        }
    }
    // The limit comes before the whole-only step because joining can make new cuts. That step adds
    // a rectangle only where it overlaps one already listed, so the count cannot rise above the
    // limit again.
    while (rects.size() > kMostRects) {
        JoinClosestPair(rects);
    }
    TakeInWholeOnlyCalls(rects, screen);
    // The rectangles never overlap, so a plain sum counts each pixel once. On a 720 by 1280 screen
    // the answer turns false above 552960 pixels, with the rectangles still filled in.
    float area = 0.0f;
    for (const Rect& rect : rects) {
        area += Area(rect);
    }
    return area <= kMostOfTheScreen * Area(screen);
}

}  // namespace tenfold
