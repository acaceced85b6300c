/*
 * Builds the loading screen's nodes once, at construction, and places a progress bar among them. A
 * second object wraps that bar, and the popup starts and stops the bar through it as its content
 * is activated and deactivated.
 */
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

Popup_Loading::~Popup_Loading() {
    // The wrapper refers to the bar, so it goes first. Both go before the base class destructor
    // runs, since the bar was given the root node as its parent.
    _quillonLoadingBar.reset();
    _loadingBar.reset();
}

void Popup_Loading::Build(FontLibrary& fonts) {
    UINode& root = RootNode();
    auto& table = root.AddChild<Image>("Table");
    table.Stretch();
    table.SetColor(TableLook::TableColor);
    // Uses the same TableLook constants as the splash's title, so the name does not jump when one
    // screen replaces the other. Change them there, for both.
    auto& title = root.AddChild<Text>(fonts, "Title");
    title.Place({0.5f, 0.5f}, TableLook::TitlePosition, TableLook::TitleBox);
    title.SetFontSize(TableLook::TitleSize);
    title.SetFace(FontFace::SansBold);
    title.SetColor(TableLook::TitleColor);
    title.SetAlignment(TextAlignment::Center);
    title.SetText(TableLook::GameName);
    _loadingBar = std::make_unique<UI_LoadingBar>(
        UI_LoadingBar::Refs{.parent = root, .routines = _refs.routines, .progress = _refs.progress},
        UI_LoadingBar::Look{
            .position = {0.0f, -60.0f}, .size = BarSize, .trackColor = kTrackColor, .fillColor = kFillColor});
    // Takes the bar by reference, so the bar must exist by now and outlive the wrapper.
    _quillonLoadingBar = std::make_unique<QuillonLoadingBar>(QuillonLoadingBar::Refs{
        .pointerInput = _refs.pointerInput, .frameLoop = _refs.frameLoop, .loadingBar = *_loadingBar});
    _caption = &root.AddChild<Text>(fonts, "Caption");
    _caption->Place({0.5f, 0.5f}, {0.0f, -140.0f}, {900.0f, 80.0f});
    _caption->SetFontSize(kCaptionSize);
    _caption->SetColor(TableLook::TitleColor.WithAlpha(0.8f));
    _caption->SetAlignment(TextAlignment::Center);
}

void Popup_Loading::ActivateContent() {
    // Looked up at each activation, so the caption follows what the localization system returns
    // then, not at construction.
    _caption->SetText(_refs.localizationSystem.Localize("loading"));
    _quillonLoadingBar->Run();
}

void Popup_Loading::DeactivateContent() { _quillonLoadingBar->Stop(); }

}  // namespace tenfold
