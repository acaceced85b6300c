/*
 * Assembles the child images and texts of a reward slot and plays the cross that marks one as
 * given up. Build returns pointers to the parts for the caller to fill, with the cross hidden
 * until RunCrossOut shows it. The slot's node holds the parts, so the pointers are borrowed.
 */
#include "progression/rewards/RewardSlotLook.h"

namespace tenfold::RewardSlotLook {
namespace {

constexpr float kIconSize = 150.0f;
constexpr float kAmountHeight = 70.0f;
constexpr float kTitleHeight = 56.0f;
const Color kTileColor = Color{0.16f, 0.22f, 0.45f, 0.12f};
const Color kAmountColor = Color::FromRgb(0x3B2F5C);
const Color kCrossColor = Color::FromRgb(0xD8342A);

}  // namespace

Parts Build(UINode& slot, FontLibrary& fonts, const RewardIcons& icons, bool hasTitle) {
    Parts parts;
    parts.tile = &slot.AddChild<Image>("Tile");
    parts.tile->Stretch();
    parts.tile->SetSprite(icons.Get("slot_tile"));
    parts.tile->SetType(ImageType::Sliced);
    parts.tile->SetColor(parts.tile->GetSprite().IsValid() ? Color::White() : kTileColor);

    // Without a title above it, the picture sits 24 units higher.
    const float iconY = hasTitle ? -4.0f : 20.0f;
    parts.icon = &slot.AddChild<Image>("Icon");
    parts.icon->Place({0.5f, 0.5f}, {0, iconY}, {kIconSize, kIconSize});

    parts.amount = &slot.AddChild<Text>(fonts, "Amount");
    // Half the height plus 6 keeps the text box 6 units above the slot's lower edge.
    parts.amount->Place({0.5f, 0}, {0, kAmountHeight * 0.5f + 6.0f}, {240, kAmountHeight});
    parts.amount->SetFontSize(54.0f);
    parts.amount->SetFace(FontFace::SansBold);
    parts.amount->SetColor(kAmountColor);
    parts.amount->SetAutoShrink(true);

    // Without a title parts.title stays null, so callers must check it before use.
    if (hasTitle) {
        parts.title = &slot.AddChild<Text>(fonts, "Title");
        parts.title->Place({0.5f, 1}, {0, -kTitleHeight * 0.5f - 8.0f}, {240, kTitleHeight});
        parts.title->SetFontSize(38.0f);
        parts.title->SetColor(kAmountColor);
        parts.title->SetAutoShrink(true);
        parts.title->SetWrap(false);
    }

    parts.cross = &slot.AddChild<Image>("Cross");
    parts.cross->Place({0.5f, 0.5f}, {0, 0}, {200, 200});
    parts.cross->SetSprite(icons.Get("cross"));
    parts.cross->SetColor(parts.cross->GetSprite().IsValid() ? Color::White() : kCrossColor);
    parts.cross->SetActive(false);
    return parts;
}

void RunCrossOut(TweenManager& tweens, Image& cross, float fadeDuration, float scaleDuration) {
    // Running tweens are killed before alpha and scale are reset; otherwise an earlier run could
    // keep changing them alongside the new one.
    tweens.Kill(&cross);
    cross.SetActive(true);
    cross.SetAlpha(0.0f);
    cross.SetLocalScale({0, 0});
    tweens.Fade(cross, 1.0f, fadeDuration);
    tweens.Scale(cross, 1.0f, scaleDuration)->SetEase(Ease::OutBack);
}

}  // namespace tenfold::RewardSlotLook
