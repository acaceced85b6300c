#include "flow/Popup_Loading.h"

#include "flow/TableLook.h"

namespace tenfold {
namespace {

constexpr Color kTrackColor = Color::FromRgb(0x0E3B25);
constexpr Color kFillColor = Color::FromRgb(0xE8C66A);
constexpr float kCaptionSize = 44.0f;

}  // namespace

Popup_Loading::Popup_Loading(Refs refs)
    : Popup({.uiSystem = refs.uiSystem, .tweens = refs.tweens, .layer = refs.layer}, "Popup_Loading"), _refs(refs) {
    SetFadeDurations(0.0f, FadeOutDuration);
    SetClosesOnBackKey(false);
    Build(refs.fonts);
}

Popup_Loading::~Popup_Loading() { _refs.routines.Kill(_follow); }

void Popup_Loading::Build(FontLibrary& fonts) {
    UINode& root = RootNode();
    auto& table = root.AddChild<Image>("Table");
    table.Stretch();
    table.SetColor(TableLook::TableColor);
    auto& title = root.AddChild<Text>(fonts, "Title");
    title.Place({0.5f, 0.5f}, TableLook::TitlePosition, TableLook::TitleBox);
    title.SetFontSize(TableLook::TitleSize);
    title.SetFace(FontFace::SansBold);
    title.SetColor(TableLook::TitleColor);
    title.SetAlignment(TextAlignment::Center);
    title.SetText(TableLook::GameName);
    auto& track = root.AddChild<Image>("Track");
    track.Place({0.5f, 0.5f}, {0.0f, -60.0f}, BarSize);
    track.SetColor(kTrackColor);
    _fill = &track.AddChild<Image>("Fill");
    _fill->Stretch();
    _fill->SetColor(kFillColor);
    _fill->SetType(ImageType::Filled);
    _fill->SetFillMethod(FillMethod::Horizontal);
    _fill->SetFillAmount(0.0f);
    _caption = &root.AddChild<Text>(fonts, "Caption");
    _caption->Place({0.5f, 0.5f}, {0.0f, -140.0f}, {900.0f, 80.0f});
    _caption->SetFontSize(kCaptionSize);
    _caption->SetColor(TableLook::TitleColor.WithAlpha(0.8f));
    _caption->SetAlignment(TextAlignment::Center);
}

void Popup_Loading::ActivateContent() {
    _caption->SetText(_refs.localizationSystem.Localize("loading"));
    _fill->SetFillAmount(_refs.progress());
    _refs.routines.Kill(_follow);
    _follow = _refs.routines.Start(FollowProgress());
}

void Popup_Loading::DeactivateContent() { _refs.routines.Kill(_follow); }

Routine Popup_Loading::FollowProgress() {
    for (;;) {
        _fill->SetFillAmount(_refs.progress());
        co_await NextFrame{};
    }
}

}  // namespace tenfold
