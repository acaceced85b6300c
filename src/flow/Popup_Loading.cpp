#include "flow/Popup_Loading.h"

#include "flow/TableLook.h"

namespace tenfold {
namespace {

constexpr Color kTrackColor = Color::FromRgb(0x0E3B25);
constexpr Color kFillColor = Color::FromRgb(0xE8C66A);
constexpr float kCaptionSize = 44.0f;

}  // namespace

UINode& Popup_Loading::MakeRoot(UINode& layer) {
    auto& root = layer.AddChild<Image>("Popup_Loading");
    root.Stretch();
    root.SetColor(TableLook::TableColor);
    root.SetActive(false);
    return root;
}

Popup_Loading::Popup_Loading(Refs refs) : UIBehaviour(refs.uiSystem, MakeRoot(refs.layer), {&refs.state}), _refs(refs) {
    Build(refs.fonts);
}

Popup_Loading::~Popup_Loading() {
    _refs.routines.Kill(_follow);
    _refs.tweens.Kill(&Root());
}

void Popup_Loading::Build(FontLibrary& fonts) {
    auto& root = static_cast<UINode&>(Root());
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

void Popup_Loading::PlayShowTransition(std::function<void()> done) {
    _refs.tweens.Kill(&Root());
    Root().EnsureGroup().alpha = 1.0f;
    Root().EnsureGroup().blocksRaycasts = true;
    done();
}

void Popup_Loading::PlayHideTransition(std::function<void()> done) {
    _refs.tweens.Kill(&Root());
    Root().EnsureGroup().blocksRaycasts = false;
    _refs.tweens.Fade(Root(), 0.0f, FadeOutDuration)->SetEase(Ease::Linear).OnComplete(std::move(done));
}

}  // namespace tenfold
