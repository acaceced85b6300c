/*
 * Supplies each suit's name, ink colours, outline and proportions. SuitShape picks one of the
 * builders, which draw in a square unit box, so the outline has to be stretched by SuitAspect to
 * get its true width. Spade and Club are unions of overlapping parts, which relies on Path filling
 * overlaps as one shape.
 */
#include "art/Suits.h"

namespace tenfold::art {

namespace {

// One half of a symmetric outline, mirrored onto the other side of x = 0.5.
Point Mirror(Point p) { return {1.0f - p.x, p.y}; }

// Runs from the bottom tip up the left side to the dip at y = 0.17. The right side then repeats
// the left one's points mirrored and in reverse order, so a change on one side must be made on the
// other.
Path Heart() {
    Path path;
    path.MoveTo({0.5f, 1.0f})
        .CubicTo({0.40f, 0.86f}, {0.0f, 0.62f}, {0.0f, 0.29f})
        .CubicTo({0.0f, 0.10f}, {0.13f, 0.0f}, {0.27f, 0.0f})
        .CubicTo({0.38f, 0.0f}, {0.46f, 0.07f}, {0.5f, 0.17f})
        .CubicTo(Mirror({0.46f, 0.07f}), Mirror({0.38f, 0.0f}), Mirror({0.27f, 0.0f}))
        .CubicTo(Mirror({0.13f, 0.0f}), Mirror({0.0f, 0.10f}), Mirror({0.0f, 0.29f}))
        .CubicTo(Mirror({0.0f, 0.62f}), Mirror({0.40f, 0.86f}), {0.5f, 1.0f})
        .Close();
    return path;
}

// The control points lie inside the straight sides, 0.70, 0.30 against a midpoint of 0.75, 0.25,
// which bows the sides inwards.
Path Diamond() {
    Path path;
    path.MoveTo({0.5f, 0.0f})
        .QuadTo({0.70f, 0.30f}, {1.0f, 0.5f})
        .QuadTo({0.70f, 0.70f}, {0.5f, 1.0f})
        .QuadTo({0.30f, 0.70f}, {0.0f, 0.5f})
        .QuadTo({0.30f, 0.30f}, {0.5f, 0.0f})
        .Close();
    return path;
}

// The flared foot shared by spades and clubs.
Path Stem(float top) {
    // top is where the stem narrows to a point; it must lie inside the body above, or a gap shows.
    Path path;
    path.MoveTo({0.5f, top})
        .QuadTo({0.52f, 0.90f}, {0.74f, 1.0f})
        .LineTo({0.26f, 1.0f})
        .QuadTo({0.48f, 0.90f}, {0.5f, top})
        .Close();
    return path;
}

Path Spade() {
    Path path;
    path.MoveTo({0.5f, 0.0f})
        .CubicTo({0.58f, 0.13f}, {1.0f, 0.33f}, {1.0f, 0.56f})
        .CubicTo({1.0f, 0.71f}, {0.89f, 0.79f}, {0.76f, 0.79f})
        .CubicTo({0.64f, 0.79f}, {0.55f, 0.73f}, {0.5f, 0.64f})
        .CubicTo(Mirror({0.55f, 0.73f}), Mirror({0.64f, 0.79f}), Mirror({0.76f, 0.79f}))
        .CubicTo(Mirror({0.89f, 0.79f}), Mirror({1.0f, 0.71f}), Mirror({1.0f, 0.56f}))
        .CubicTo(Mirror({1.0f, 0.33f}), Mirror({0.58f, 0.13f}), {0.5f, 0.0f})
        .Close();
    // The body's notch is at y = 0.64, so starting at 0.62 makes the two overlap.
    return path.Add(Stem(0.62f));
}

// The lower circles end at x = 0.472 and start again at 0.528 without touching; the polygon fills
// the middle and gives the stem something to join.
Path Club() {
    Path path;
    const float radius = 0.232f;
    path.AddCircle({0.5f, 0.240f}, radius)
        .AddCircle({0.240f, 0.585f}, radius)
        .AddCircle({0.760f, 0.585f}, radius)
        .AddPolygon({{0.5f, 0.36f}, {0.66f, 0.58f}, {0.5f, 0.72f}, {0.34f, 0.58f}});
    return path.Add(Stem(0.60f));
}

}  // namespace

std::string SuitName(Suit suit) {
    switch (suit) {
        case Suit::Spade: return "spade";
        case Suit::Heart: return "heart";
        case Suit::Club: return "club";
        case Suit::Diamond: return "diamond";
    }
    // Reached just by a value outside the enumeration.
    return "";
}

bool IsRed(Suit suit) { return suit == Suit::Heart || suit == Suit::Diamond; }

Rgba SuitInkTop(bool red) { return red ? Rgba::Hex(0xE2313D) : Rgba::Hex(0x2C3242); }
Rgba SuitInkBottom(bool red) { return red ? Rgba::Hex(0xB3172A) : Rgba::Hex(0x141821); }

Path SuitShape(Suit suit) {
    switch (suit) {
        case Suit::Spade: return Spade();
        case Suit::Heart: return Heart();
        case Suit::Club: return Club();
        case Suit::Diamond: return Diamond();
    }
    return {};
}

// A heart 100 high is 108 wide and a diamond 80; spades and clubs share the default.
float SuitAspect(Suit suit) {
    switch (suit) {
        case Suit::Heart: return 1.08f;
        case Suit::Diamond: return 0.80f;
        default: return 0.96f;
    }
}

}  // namespace tenfold::art
