/*
 * Places pictures left to right on shelves, tallest first, then draws them into one image and
 * records their positions in an index. Placement runs in height order, but drawing and indexing
 * run in the order of the entries.
 */
#include "art/AtlasPacker.h"

#include <algorithm>
#include <numeric>

#include "engine/Log.h"

namespace tenfold::art {

namespace {

constexpr int kGutter = 2;

}  // namespace

AtlasPacker::Result AtlasPacker::Pack(const std::vector<Entry>& entries, int width) {
    std::vector<std::size_t> order(entries.size());
    std::iota(order.begin(), order.end(), 0);
    // Sorts indices so the entries stay put; equal heights keep their input order, which makes the
    // layout repeatable.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t l, std::size_t r) {
        return entries[l].picture.Height() > entries[r].picture.Height();
    });
    std::vector<AtlasSprite> placed(entries.size());
    int x = kGutter, y = kGutter, shelfHeight = 0;
    for (const std::size_t i : order) {
        const Canvas& picture = entries[i].picture;
        // With width 100 and pictures 46 wide, x goes 2, 50, 98; the third needs 146 and starts a
        // new shelf.
        if (x + picture.Width() + kGutter > width) {
            x = kGutter;
            y += shelfHeight + kGutter;
            shelfHeight = 0;
        }
        placed[i] = {entries[i].name, x, y, picture.Width(), picture.Height(), entries[i].pivotX, entries[i].pivotY};
        x += picture.Width() + kGutter;
        shelfHeight = std::max(shelfHeight, picture.Height());
    }
    Result result{Canvas(width, y + shelfHeight + kGutter), {}};
    for (std::size_t i = 0; i < entries.size(); ++i) {
        result.image.Draw(entries[i].picture, placed[i].x, placed[i].y);
        if (!result.index.Add(placed[i])) Log::Error("AtlasPacker", "sprite " + placed[i].name + " is empty or repeated");
    }
    return result;
}

}  // namespace tenfold::art
