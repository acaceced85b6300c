/*
 * Builds the node trees of the full-screen advert and the banner strip out of plain images and
 * text glyphs. Both share AddFan for the cards and AddText for the text settings. Translated texts
 * are bound through LocalizedTexts, while the suits and the cross are set directly. The nodes are
 * children of the given root, and callers get back only the parts they may need to change later.
 */
#include "services/ads/HouseAdArt.h"

#include <array>
#include <cmath>

namespace tenfold {
namespace {

const Color kCardColor = Color::FromRgb(0xFBF8F1);
const Color kCardEdgeColor = Color::FromRgb(0x9AA7B8);
const Color kRedSuitColor = Color::FromRgb(0xC8283C);
const Color kBlackSuitColor = Color::FromRgb(0x1B1F2A);
const Color kTextColor = Color::FromRgb(0xE6EEF8);
const Color kCloseColor = Color::FromRgb(0x2C3E57);
const Color kBannerColor = Color::FromRgb(0x142338);

// x counts card steps from the middle of the fan and drives both the sideways shift and the drop.
// The angle falls by 12 degrees for each step of 1, which keeps the spread even from 18 to -18.
struct FanCard {
    const char* suit;
    bool red;
    float degrees;
    float x;
};

// Spade, heart, club, diamond, fanned from the left.
constexpr std::array<FanCard, 4> kFan{{{"\xE2\x99\xA0", false, 18.0f, -1.5f},
                                       {"\xE2\x99\xA5", true, 6.0f, -0.5f},
                                       {"\xE2\x99\xA3", false, -6.0f, 0.5f},
                                       {"\xE2\x99\xA6", true, -18.0f, 1.5f}}};

// With auto shrink on, fontSize acts as the largest size, so the caller also has to give the text
// a box through Place or Stretch.
Text& AddText(UINode& parent, FontLibrary& fonts, const std::string& name, float fontSize, Color color) {
    auto& text = parent.AddChild<Text>(fonts, name);
    text.SetFontSize(fontSize);
    text.SetColor(color);
    text.SetAutoShrink(true);
    return text;
}

// Four cards of `cardSize`, fanned about the centre of `parent` at `centre`.
void AddFan(UINode& parent, FontLibrary& fonts, Vector2 centre, Vector2 cardSize) {
    auto& fan = parent.AddChild<UINode>("Fan");
    fan.Place({0.5f, 0.5f}, centre, {cardSize.x * 3.0f, cardSize.y * 1.2f});
    // The fan and its cards ignore taps, leaving them to the table or strip behind.
    fan.SetRaycastTarget(false);
    for (const FanCard& card : kFan) {
        auto& edge = fan.AddChild<Image>("Card");
        // Outer cards sit further out and lower, which makes the arc. For cards of 230 by 345, x =
        // 1.5 gives a shift of 189.75 and a drop of 31.05, and x = 0.5 gives 63.25 and 10.35.
        // Neighbours are 0.55 of a width apart, so they overlap.
        edge.Place({0.5f, 0.5f}, {card.x * cardSize.x * 0.55f, -std::abs(card.x) * cardSize.y * 0.06f}, cardSize);
        edge.SetColor(kCardEdgeColor);
        edge.SetLocalRotation(card.degrees);
        edge.SetRaycastTarget(false);
        auto& face = edge.AddChild<Image>("Face");
        // The inset leaves a rim of the edge colour around the face: 6.9 units on a card 230 wide,
        // 1.44 on one 48 wide. The face is a child of the edge, so it turns with it.
        const float border = cardSize.x * 0.03f;
        face.Stretch(border, border, border, border);
        face.SetColor(kCardColor);
        face.SetRaycastTarget(false);
        // Sized from the card height, so one routine suits both adverts: 155.25 for a height of
        // 345 and 32.4 for 72.
        auto& suit = AddText(face, fonts, "Suit", cardSize.y * 0.45f, card.red ? kRedSuitColor : kBlackSuitColor);
        suit.Stretch();
        suit.SetText(card.suit);
    }
}

}  // namespace

const Color HouseAdArt::TableColor = Color::FromRgb(0x0B1626);
const Color HouseAdArt::LabelColor = Color::FromRgb(0xFFC94A);

// The returned pointers refer to nodes inside the tree under root, so they must not be used once
// that tree is gone.
HouseAdArt::FullScreen HouseAdArt::BuildFullScreen(UINode& root, FontLibrary& fonts, LocalizedTexts& texts,
                                                   const std::string& messageKey) {
    FullScreen parts;
    parts.root = &root;
    auto& table = root.AddChild<Image>("Table");
    table.Stretch();
    table.SetColor(TableColor);
    // The table takes the taps, so nothing under the advert answers while it shows.
    table.SetRaycastTarget(true);

    auto& label = AddText(table, fonts, "Label", LabelFontSize, LabelColor);
    // Label and rule are anchored to the top edge, while the fan, title, message and status are
    // anchored to the centre. On a screen of another height the two groups move apart or together,
    // so check both when changing offsets.
    label.Place({0.5f, 1}, {0, -200}, {800, 70});
    label.SetFace(FontFace::SansBold);
    texts.Bind(label, "house_ad_label", TextCase::Upper);
    auto& rule = table.AddChild<Image>("Rule");
    rule.Place({0.5f, 1}, {0, -250}, {520, 4});
    rule.SetColor(LabelColor);
    parts.label = &label;

    AddFan(table, fonts, {0, 380}, {230, 345});
    auto& title = AddText(table, fonts, "Title", 150, Color::White());
    title.Place({0.5f, 0.5f}, {0, 60}, {960, 200});
    title.SetFace(FontFace::SerifBold);
    texts.Bind(title, "house_ad_title");
    auto& message = AddText(table, fonts, "Message", 52, kTextColor);
    message.Place({0.5f, 0.5f}, {0, -170}, {900, 240});
    message.SetLineSpacing(1.15f);
    texts.Bind(message, messageKey);
    parts.message = &message;
    // Gets no text here; the caller writes it through parts.status.
    auto& status = AddText(table, fonts, "Status", 60, LabelColor);
    status.Place({0.5f, 0.5f}, {0, -400}, {900, 90});
    status.SetFace(FontFace::SansBold);
    parts.status = &status;

    auto& close = table.AddChild<Button>("Close");
    close.Place({1, 1}, {-110, -110}, {CloseButtonSize, CloseButtonSize});
    close.SetColor(kCloseColor);
    auto& cross = AddText(close, fonts, "Cross", 64, Color::White());
    cross.Stretch();
    cross.SetText("\xE2\x9C\x95");
    // Starts hidden and without a click action; the caller has to supply both through
    // parts.closeButton.
    close.SetActive(false);
    parts.closeButton = &close;
    return parts;
}

Text& HouseAdArt::BuildBanner(UINode& root, FontLibrary& fonts, LocalizedTexts& texts,
                              const std::string& messageKey) {
    auto& strip = root.AddChild<Image>("Strip");
    strip.Stretch();
    strip.SetColor(kBannerColor);
    // A tap on the banner stops there, as on a real one, instead of reaching the table beneath.
    strip.SetRaycastTarget(true);
    auto& top = strip.AddChild<Image>("Edge");
    top.SetAnchors({0, 1}, {1, 1});
    top.SetPivot({0.5f, 1});
    top.SetSizeDelta({0, 4});
    top.SetColor(LabelColor);
    auto& label = AddText(strip, fonts, "Label", 26, LabelColor);
    label.Place({0, 1}, {150, -26}, {260, 36});
    label.SetFace(FontFace::SansBold);
    texts.Bind(label, "house_ad_label", TextCase::Upper);
    // At this size the outer cards shift by 39.6 and drop by 6.48, so the fan stays a small group
    // left of the message.
    AddFan(strip, fonts, {-440, -6}, {48, 72});
    auto& message = AddText(strip, fonts, "Message", 40, kTextColor);
    message.Place({0.5f, 0.5f}, {60, -12}, {820, 80});
    message.SetFace(FontFace::SansBold);
    // With wrapping off and auto shrink on, a long translation gets smaller on its single line
    // instead of breaking into a second one.
    message.SetWrap(false);
    texts.Bind(message, messageKey);
    return message;
}

}  // namespace tenfold
