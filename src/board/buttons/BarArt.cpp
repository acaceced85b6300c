/*
 * Paints the bars' pictures as pixel images built from simple shapes, then turns them into sprites
 * in a second step. Paint collects each image with the BarArt member it belongs to and its stretch
 * border; Upload walks that list, makes a texture for each entry and stores the sprite through the
 * member pointer. Coordinates are pixels with y growing downwards, and later shapes cover earlier
 * ones, so the order of calls inside a helper matters.
 */
#include "board/buttons/BarArt.h"

#include "board/buttons/IconPainter.h"
#include "board/hints/PointingHandArt.h"
#include "engine/RenderBackend.h"
#include "engine/ShapeArt.h"

namespace tenfold {
namespace {

using P = IconPainter;

constexpr int kGlyphSize = 160;
constexpr int kFaceSize = 180;
constexpr float kFaceRadius = 52.0f;
const Color kGlyphColor = Color::White();
const Color kGlyphShadow{0.0f, 0.0f, 0.08f, 0.35f};
const Color kGold = Color::FromRgb(0xFFD54A);

// A button face: a rounded key with a lighter rim, a darker lip below and a shine across its upper half.
PixelImage Face(Color light, Color dark) {
    constexpr int kLip = 12;
    // The dark base is the full 180 pixels high and the key laid on it 168, so the bottom 12 rows
    // stay visible as the lip.
    PixelImage face = ShapeArt::RoundedRect(kFaceSize, kFaceSize, kFaceRadius,
                                            {dark * Color{0.7f, 0.7f, 0.7f, 1}, dark * Color{0.55f, 0.55f, 0.55f, 1}});
    ShapeArt::Compose(
        face,
        ShapeArt::RoundedRect(kFaceSize, kFaceSize - kLip, kFaceRadius, {light, dark}, 4.0f, Color{1, 1, 1, 0.45f}), 0,
        0);
    // The shine is 152 wide and 74 high: placed at 14, 9 it leaves 14 pixels at both sides and
    // ends at row 83, just above the key's middle at 84.
    ShapeArt::Compose(face,
                      ShapeArt::RoundedRect(kFaceSize - 28, (kFaceSize - kLip) / 2 - 10, kFaceRadius - 16,
                                            {Color{1, 1, 1, 0.30f}, Color{1, 1, 1, 0.02f}}),
                      14, 9);
    return face;
}

PixelImage UndoGlyph() {
    P painter(kGlyphSize);
    // The arc's band lies 26 to 44 from this centre, so it spans rows 40 to 58 above and 110 to
    // 128 below. The boxes, centred on 49 and 119 with a half height of 9, share those rows;
    // moving the centre means moving them and the arrowhead too.
    const Vector2 centre{92, 84};
    painter.FillWithShadow(P::Union({P::Arc(centre, 26, 44, -90, 90), P::Box({68, 119}, {26, 9}, 8),
                                     P::Box({68, 49}, {18, 9}, 8), P::Polygon({{24, 49}, {62, 18}, {62, 80}})}),
                           kGlyphColor, 6, kGlyphShadow);
    return painter.Image();
}

PixelImage HintGlyph() {
    P painter(kGlyphSize);
    // Joining the parts before the fill gives the whole bulb one shadow, where separate fills
    // would each cast theirs on the part before. The base strips cover rows 116 to 128 and 132 to
    // 144, leaving 4-pixel gaps below the glass, which ends at 112.
    const auto bulb = P::Union({P::Circle({80, 66}, 40), P::Polygon({{54, 88}, {106, 88}, {98, 112}, {62, 112}})});
    painter.FillWithShadow(P::Union({bulb, P::Box({80, 122}, {20, 6}, 6), P::Box({80, 138}, {14, 6}, 6)}), kGlyphColor,
                           6, kGlyphShadow);
    // A glint on the glass and a filament in the bulb's colour.
    painter.Fill(P::Arc({80, 66}, 24, 31, 195, 255), Color::FromRgb(0xFFB020, 0.9f));
    painter.Fill(P::Union({P::Capsule({70, 80}, {76, 96}, 4), P::Capsule({90, 80}, {84, 96}, 4)}),
                 Color::FromRgb(0xF08A00, 0.9f));
    return painter.Image();
}

PixelImage WandGlyph() {
    P painter(kGlyphSize);
    painter.FillWithShadow(P::Capsule({36, 130}, {100, 66}, 10), kGlyphColor, 6, kGlyphShadow);
    // The dark tip lies on the stick's own line with the same radius, so it covers the last
    // stretch exactly; the star is painted later and overlaps its end.
    painter.Fill(P::Capsule({86, 80}, {100, 66}, 10), Color::FromRgb(0x3A2A70, 0.55f));
    painter.FillWithShadow(P::Star({112, 46}, 4, 34, 10), kGold, 5, kGlyphShadow);
    painter.Fill(P::Star({62, 34}, 4, 14, 4), kGold);
    painter.Fill(P::Star({136, 98}, 4, 12, 3.5f), kGold);
    return painter.Image();
}

PixelImage WildCardsGlyph() {
    P painter(kGlyphSize);
    painter.FillWithShadow(P::Box({62, 84}, {30, 44}, 8, -16), Color{1, 1, 1, 0.75f}, 6, kGlyphShadow);
    painter.FillWithShadow(P::Box({96, 82}, {32, 46}, 8, 12), kGlyphColor, 6, kGlyphShadow);
    // The star shares the front card's centre and its 12-degree turn, so the two must change
    // together.
    painter.Fill(P::Star({96, 82}, 5, 22, 9, 12), Color::FromRgb(0x1FA37F));
    return painter.Image();
}

PixelImage AutocompleteGlyph() {
    P painter(kGlyphSize);
    // The points follow the outline in order; the notches at (76, 92) and (86, 64) make it
    // concave, so another order could cross the edges.
    painter.FillWithShadow(P::Polygon({{98, 14}, {40, 92}, {76, 92}, {62, 148}, {122, 64}, {86, 64}, {106, 14}}),
                           kGlyphColor, 6, kGlyphShadow);
    return painter.Image();
}

PixelImage MenuGlyph() {
    P painter(kGlyphSize);
    painter.FillWithShadow(P::Union({P::Capsule({38, 46}, {122, 46}, 11), P::Capsule({38, 80}, {122, 80}, 11),
                                     P::Capsule({38, 114}, {122, 114}, 11)}),
                           kGlyphColor, 6, kGlyphShadow);
    return painter.Image();
}

PixelImage ScoreGlyph() {
    P painter(kGlyphSize);
    painter.FillWithShadow(P::Star({80, 84}, 5, 70, 30), kGold, 6, kGlyphShadow);
    // The pale star keeps nearly the gold one's proportions, 19 / 44 against 30 / 70, so the gold
    // left around it reads as a rim.
    painter.Fill(P::Star({80, 84}, 5, 44, 19), Color::FromRgb(0xFFE98A, 0.8f));
    return painter.Image();
}

PixelImage MovesGlyph() {
    P painter(kGlyphSize);
    const Color color = Color::FromRgb(0x9FE3FF);
    // The lower arrow is the upper one turned half round about (80, 80): each point (x, y) becomes
    // (160 - x, 160 - y), as (146, 50) becomes (14, 110).
    painter.FillWithShadow(P::Union({P::Box({70, 50}, {44, 10}, 9), P::Polygon({{104, 22}, {146, 50}, {104, 78}}),
                                     P::Box({90, 110}, {44, 10}, 9), P::Polygon({{56, 82}, {14, 110}, {56, 138}})}),
                           color, 6, kGlyphShadow);
    return painter.Image();
}

PixelImage TimeGlyph() {
    P painter(kGlyphSize);
    const Color color = Color::FromRgb(0xB8F5A6);
    const Vector2 centre{80, 84};
    // The upright hand reaches 38 plus its radius of 8, so it stops 4 short of the ring's inner
    // edge at 50. The button on top overlaps the ring by 2 rows so that they join.
    painter.FillWithShadow(P::Union({P::Ring(centre, 50, 66), P::Box({80, 12}, {16, 8}, 5),
                                     P::Capsule(centre, {80, 46}, 8), P::Capsule(centre, {106, 98}, 8)}),
                           color, 6, kGlyphShadow);
    return painter.Image();
}

// A bold arrow pointing down at what to tap, gold with a white rim so it reads on any table.
PixelImage PointerGlyph() {
    P painter(kGlyphSize);
    const auto arrow = [](float grow) {
        return P::Union(
            {P::Box({80, 46}, {22 + grow, 36 + grow}, 10 + grow),
             P::Polygon({{26 - grow * 1.6f, 76 - grow}, {134 + grow * 1.6f, 76 - grow}, {80, 146 + grow * 1.8f}})});
    };
    // The white arrow goes down first and the gold one covers all but its rim. Growing by 7 widens
    // the shaft by 7 on each side but moves the sharp tip by 12.6, to 158.6 of the 160 rows.
    painter.FillWithShadow(arrow(7), Color::White(), 7, kGlyphShadow);
    painter.Fill(arrow(0), kGold);
    painter.Fill(P::Box({72, 40}, {6, 24}, 5), Color{1, 1, 1, 0.45f});
    return painter.Image();
}

// Groove and band share these radii so that they line up when laid over each other. The disc, 3
// past the outer radius, reaches 79 of the 80 pixels available from the centre.
constexpr int kRingSize = 160;
constexpr float kRingInner = 58.0f;
constexpr float kRingOuter = 76.0f;

// The groove the completion ring runs in, inside a dark disc that keeps the percentage readable.
PixelImage CompletionTrack() {
    P painter(kRingSize);
    const Vector2 centre{kRingSize / 2.0f, kRingSize / 2.0f};
    painter.Fill(P::Circle(centre, kRingOuter + 3), Color{0, 0, 0, 0.38f});
    painter.Fill(P::Ring(centre, kRingInner, kRingOuter), Color{1, 1, 1, 0.12f});
    painter.Fill(P::Ring(centre, kRingOuter + 1, kRingOuter + 3), Color{1, 1, 1, 0.16f});
    return painter.Image();
}

// The band that fills the groove: green, brighter along its middle.
PixelImage CompletionFill() {
    P painter(kRingSize);
    const Vector2 centre{kRingSize / 2.0f, kRingSize / 2.0f};
    // The band runs from 59 to 75 in a groove of 58 to 76, so a thin line of groove frames it.
    painter.Fill(P::Ring(centre, kRingInner + 1, kRingOuter - 1), Color::FromRgb(0x7EDB4F));
    painter.Fill(P::Ring(centre, kRingInner + 6, kRingOuter - 8), Color::FromRgb(0xB4F27E, 0.8f));
    return painter.Image();
}

PixelImage CounterBadge() {
    return ShapeArt::Circle(96, {Color::FromRgb(0xFF5A4E), Color::FromRgb(0xD92B22)}, 7.0f, Color::White());
}

PixelImage AdvertBadge() {
    PixelImage badge = ShapeArt::Circle(96, {Color::FromRgb(0x5EDB5A), Color::FromRgb(0x23A53A)}, 7.0f, Color::White());
    P play(96);
    // The triangle's corners average to x 49.3, close to the badge's middle at 48, so it looks
    // centred although its box sits to the right.
    play.Fill(P::Polygon({{38, 28}, {72, 48}, {38, 68}}), Color::White());
    ShapeArt::Compose(badge, play.Image(), 0, 0);
    return badge;
}

// A warm glow with a bright ring where the offered card floats.
PixelImage Flare() {
    PixelImage flare = ShapeArt::Glow(192, Color::FromRgb(0xFFD54A));
    ShapeArt::Compose(flare, ShapeArt::Glow(192, Color::FromRgb(0xFFF3B0)), 0, 0);
    P ring(192);
    ring.Fill(P::Ring({96, 96}, 70, 76), Color{1.0f, 0.97f, 0.8f, 0.85f});
    ring.Fill(P::Ring({96, 96}, 62, 84), Color{1.0f, 0.9f, 0.5f, 0.25f});
    ShapeArt::Compose(flare, ring.Image(), 0, 0);
    return flare;
}

}  // namespace

BarArt::Pictures BarArt::Paint() {
    Pictures pictures;
    // A member with no entry here stays a default sprite after Upload, so a new picture needs a
    // call below as well as its field.
    const auto paint = [&pictures](Sprite BarArt::*slot, PixelImage image, SpriteBorder border = {}) {
        pictures.push_back({slot, std::move(image), border});
    };
    // The border is derived from the same radius as the corners; were the two to differ,
    // stretching the sprite could distort the rounding.
    paint(&BarArt::barBackground,
          ShapeArt::RoundedRect(200, 200, 48.0f, {Color::FromRgb(0x1B2F4A, 0.92f), Color::FromRgb(0x0E1B2E, 0.96f)},
                                4.0f, Color::FromRgb(0x4C6F9E, 0.8f)),
          ShapeArt::BorderFor(48.0f));
    paint(&BarArt::statChip,
          ShapeArt::RoundedRect(160, 120, 40.0f, {Color{0, 0, 0, 0.30f}, Color{0, 0, 0, 0.42f}}, 3.0f,
                                Color{1, 1, 1, 0.16f}),
          ShapeArt::BorderFor(40.0f));
    paint(&BarArt::undoFace, Face(Color::FromRgb(0x5FA8FF), Color::FromRgb(0x2A66D9)));
    paint(&BarArt::hintFace, Face(Color::FromRgb(0xFFC94A), Color::FromRgb(0xF08A10)));
    paint(&BarArt::wandFace, Face(Color::FromRgb(0xB98CFF), Color::FromRgb(0x6B3FD1)));
    paint(&BarArt::wildCardsFace, Face(Color::FromRgb(0x4FE0B5), Color::FromRgb(0x14A07A)));
    paint(&BarArt::autocompleteFace, Face(Color::FromRgb(0x8EE35A), Color::FromRgb(0x3BA52A)));
    paint(&BarArt::menuFace, Face(Color::FromRgb(0x6F8BB3), Color::FromRgb(0x3A5580)));
    paint(&BarArt::undoGlyph, UndoGlyph());
    paint(&BarArt::hintGlyph, HintGlyph());
    paint(&BarArt::wandGlyph, WandGlyph());
    paint(&BarArt::wildCardsGlyph, WildCardsGlyph());
    paint(&BarArt::autocompleteGlyph, AutocompleteGlyph());
    paint(&BarArt::menuGlyph, MenuGlyph());
    paint(&BarArt::scoreGlyph, ScoreGlyph());
    paint(&BarArt::movesGlyph, MovesGlyph());
    paint(&BarArt::timeGlyph, TimeGlyph());
    paint(&BarArt::completionTrack, CompletionTrack());
    paint(&BarArt::completionFill, CompletionFill());
    paint(&BarArt::counterBadge, CounterBadge());
    paint(&BarArt::advertBadge, AdvertBadge());
    paint(&BarArt::flare, Flare());
    paint(&BarArt::pointerGlyph, PointerGlyph());
    paint(&BarArt::pointingHand, PointingHandArt::Paint());
    paint(&BarArt::popupPanel,
          ShapeArt::RoundedRect(160, 400, 56.0f, {Color::FromRgb(0xFFFDF7), Color::FromRgb(0xF1E6D2)}, 6.0f,
                                Color::FromRgb(0xE0CFAF)),
          ShapeArt::BorderFor(56.0f));
    paint(&BarArt::popupTitleBand,
          ShapeArt::RoundedRect(200, 150, 44.0f, {Color::FromRgb(0x8B5CF0), Color::FromRgb(0x5A32B8)}, 5.0f,
                                Color::FromRgb(0x48279A)),
          ShapeArt::BorderFor(44.0f));
    PixelImage button = ShapeArt::RoundedRect(200, 150, 44.0f, {Color::FromRgb(0x2A7A24), Color::FromRgb(0x2A7A24)});
    ShapeArt::Compose(button,
                      ShapeArt::RoundedRect(200, 138, 44.0f, {Color::FromRgb(0x7ED957), Color::FromRgb(0x3FA535)}, 3.0f,
                                            Color{1, 1, 1, 0.35f}),
                      0, 0);
    paint(&BarArt::popupButton, button, ShapeArt::BorderFor(44.0f));
    paint(&BarArt::closeButton,
          ShapeArt::Circle(128, {Color::FromRgb(0xFF6B5E), Color::FromRgb(0xD8342A)}, 7.0f, Color::White()));
    paint(&BarArt::crossIcon, ShapeArt::Cross(64, 13.0f, Color::White()));
    return pictures;
}

BarArt BarArt::Upload(RenderBackend* backend, const Pictures& pictures) {
    BarArt art;
    if (!backend) {
        return art;
    }
    for (const Picture& picture : pictures) {
        art.*picture.slot = Sprite::Whole(backend->CreateTexture(picture.image), picture.border);
    }
    return art;
}

}  // namespace tenfold
